// The Edit menu's two board imports from a game page's HTML on the clipboard.
#include "app/main_window.h"
#include "app/main_window_ui.h"
#include "app/program_identity.h"
#include "app/text_convert.h"
#include "core/page_import.h"

namespace gw::app {
namespace {

void ShowImportOutcome(UiServices& services, const ImportOutcome& outcome) {
  const QString message = FromText(outcome.message);
  switch (outcome.result) {
    case ImportResult::kImported:
    case ImportResult::kNotImported:
      services.ShowMessage(QLatin1String(kProgramTitle), message, MessageIcon::kInformation);
      break;
    case ImportResult::kBeepOnly:
      services.Beep();
      break;
    case ImportResult::kNoText:
      services.ShowMessage(QStringLiteral("Information"), message, MessageIcon::kInformation);
      break;
    case ImportResult::kStopped:
      break;
  }
}

// Said in the status bar when a page has no board table to import.
constexpr char kNoBoardTable[] = "No board table on the page; the board is unchanged";

// A clipboard without text, or a page without a board table, changes nothing;
// any other page starts a new board, which then holds whatever the page gave,
// imported or not.
void ImportClipboardPage(TForm1& form, PageKind kind) {
  // The page is 8-bit text: characters beyond Latin-1 become "?".
  const std::string page = ToText(form.Services().ClipboardText());
  BoardModel board;
  const ImportOutcome outcome = ImportBoardPage(kind, page, board, &form.Pump());
  if (outcome.result == ImportResult::kBeepOnly) {
    form.SetStatusText(TForm1::kProgressPanel, QString::fromLatin1(kNoBoardTable));
  } else if (outcome.result != ImportResult::kNoText) {
    form.New1Click();
    form.BoardCells().SetBoard(board);
  }
  ShowImportOutcome(form.Services(), outcome);
}

}  // namespace

void TForm1::PastefromYd1Click() {
  ImportClipboardPage(*this, PageKind::kYd);
}

void TForm1::PasteSpecial1Click() {
  ImportClipboardPage(*this, PageKind::kNth);
}

}  // namespace gw::app
