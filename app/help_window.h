#pragma once
// The program's help: a small window of its own that shows the HTML help file in
// a browser and stays open beside the main window.
#include <QDialog>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>

namespace gw::app {

// Whether document holds an anchor named name.
bool HasAnchor(const QTextDocument& document, const QString& name);

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows help_file (HTML) scrolled to the anchor named topic and brings the window
  // to the front. False, with the window left as it was, when the file cannot be
  // read or holds no such anchor.
  bool ShowTopic(const QString& help_file, const QString& topic);

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace gw::app
