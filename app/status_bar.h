#pragma once
// The window's status bar: four panels side by side, each one text.
#include <QLabel>
#include <QWidget>
#include <array>

namespace gw::app {

class StatusBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPanelCount = 4;
  static constexpr int kHeight = 19;

  // Panels 80, 80 and 275 wide, the last one taking the rest; panel 2 left-aligned,
  // the others centred; every panel but the first sunken.
  explicit StatusBar(QWidget* parent = nullptr);

  // Writes the text of panel index; throws CommandError for an index out of range.
  void SetPanelText(int index, const QString& text);
  // The text of panel index; throws CommandError for an index out of range.
  QString PanelText(int index) const;
  QLabel* Panel(int index) const;

 private:
  std::array<QLabel*, kPanelCount> panels_{};
};

}  // namespace gw::app
