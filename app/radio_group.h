#pragma once
// A frame of radio buttons, one item chosen, read and set by its index.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace gw::app {

class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  // One radio button per caption, stacked from the top; item 0 chosen.
  RadioGroup(const QStringList& captions, QWidget* parent = nullptr);

  // Index of the chosen item; -1 when none is.
  int ItemIndex() const { return buttons_.checkedId(); }
  // Chooses the item at index; an index out of range chooses none.
  void SetItemIndex(int index);
  QAbstractButton* Item(int index) const { return buttons_.button(index); }
  int ItemCount() const { return static_cast<int>(buttons_.buttons().size()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceItems();
  QButtonGroup buttons_;
};

}  // namespace gw::app
