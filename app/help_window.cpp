#include "app/help_window.h"

#include <QFile>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

#include "app/program_identity.h"

namespace gw::app {
namespace {

constexpr QSize kHelpWindowSize{560, 480};

}  // namespace

bool HasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().anchorNames().contains(name)) return true;
  return false;
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QLatin1String(kProgramTitle));
  setModal(false);
  // An open help window must not keep the program running once the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(kHelpWindowSize);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
}

bool HelpWindow::ShowTopic(const QString& help_file, const QString& topic) {
  QFile file(help_file);
  if (help_file.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  QTextDocument probe;
  probe.setHtml(QString::fromUtf8(file.readAll()));
  if (!HasAnchor(probe, topic)) return false;

  // Shown first, so the browser has its width when it lays out the page and scrolls.
  show();
  QUrl url = QUrl::fromLocalFile(help_file);
  url.setFragment(topic);
  browser_->setSource(url, QTextDocument::HtmlResource);
  // The same page may be open already, scrolled away from the topic.
  browser_->scrollToAnchor(topic);
  if (!browser_->documentTitle().isEmpty()) setWindowTitle(browser_->documentTitle());
  raise();
  activateWindow();
  return true;
}

}  // namespace gw::app
