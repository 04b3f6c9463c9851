// The word list the window works with: the one chosen at start, the Tools ›
// "Word &List" menu that switches it, and its name and size on the Dictionary page.
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <algorithm>

#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app/word_list_memory.h"
#include "core/word_lists.h"

namespace gw::app {
namespace {

std::string ToPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

// "1 word", "172822 words".
QString WordCountText(size_t count) {
  return QString::number(count) + (count == 1 ? QStringLiteral(" word") : QStringLiteral(" words"));
}

}  // namespace

void TForm1::BuildWordListMenu() {
  ui_->WordList1 = ui_->Tools1->addMenu(QStringLiteral("Word &List"));
  ui_->WordListItems = new QActionGroup(this);
  ui_->WordListItems->setExclusive(true);
  ui_->OtherFile1 = new QAction(QStringLiteral("&Other file..."), this);
  FillWordListMenu();
}

void TForm1::FillWordListMenu() {
  ui_->WordList1->clear();
  // Later, not now: this runs from inside the signal of the item that was chosen.
  for (QAction* item : ui_->WordListItems->actions()) {
    ui_->WordListItems->removeAction(item);
    item->deleteLater();
  }
  std::vector<WordListEntry> lists = WordListsBeside(ToPath(AppDir));
  const std::string current = ToPath(WordListFile);
  const bool current_listed = std::any_of(lists.begin(), lists.end(), [&](const auto& entry) {
    return WordListSetting(ToPath(AppDir), entry.path) == WordListSetting(ToPath(AppDir), current);
  });
  // A list chosen from elsewhere is offered under its file name so that it shows checked.
  if (!current.empty() && !current_listed)
    lists.push_back({WordListName(ToPath(AppDir), current), current, current});
  for (const WordListEntry& entry : lists) {
    QAction* item = ui_->WordListItems->addAction(FromPath(entry.caption));
    item->setData(FromPath(entry.path));
    item->setCheckable(true);
    item->setChecked(WordListSetting(ToPath(AppDir), entry.path) ==
                     WordListSetting(ToPath(AppDir), current));
    ui_->WordList1->addAction(item);
  }
  ui_->WordList1->addSeparator();
  ui_->WordList1->addAction(ui_->OtherFile1);
}

QString TForm1::StartupWordListPath() {
  const StartupWordList startup = StartupWordListFor(ToPath(AppDir), ToPath(RememberedWordList()));
  if (!startup.message.empty())
    services_.ShowMessage(QLatin1String(kProgramTitle), FromPath(startup.message),
                          MessageIcon::kWarning);
  return FromPath(startup.path);
}

void TForm1::OtherFile1Click() {
  const FileDialogRequest request{QStringLiteral("Word lists (*.txt);;All files (*)"),
                                  QStringLiteral("txt"), AppDir, WordListFile};
  const QString path = services_.AskOpenFileName(request);
  if (!path.isEmpty()) WordListItemClick(path);
}

void TForm1::WordListItemClick(const QString& path) {
  // A running search walks the current dictionary text while it lets events run.
  if (ui_->Seiko->isActive()) {
    services_.ShowMessage(QLatin1String(kProgramTitle),
                          QStringLiteral("The word list cannot be changed while a search runs."),
                          MessageIcon::kWarning);
  } else if (std::optional<Dictionary> loaded = load_(ToPath(path))) {
    dictionary_ = std::move(*loaded);
    WordListFile = path;
    RememberWordList(FromPath(WordListSetting(ToPath(AppDir), ToPath(path))));
    ShowWordListName();
    DictionaryChanged();
  } else {
    services_.ShowMessage(QLatin1String(kProgramTitle),
                          QStringLiteral("The word list ") + QDir::toNativeSeparators(path) +
                              QStringLiteral(" cannot be read; the current list is kept."),
                          MessageIcon::kWarning);
  }
  // The item clicked took the check mark even when the switch was refused.
  FillWordListMenu();
}

void TForm1::ShowWordListName() {
  ui_->lblWordList->setText(FromPath(WordListName(ToPath(AppDir), ToPath(WordListFile))) + '\n' +
                            WordCountText(dictionary_.List().size()));
}

void TForm1::DictionaryChanged() {}

}  // namespace gw::app
