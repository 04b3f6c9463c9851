// The import command: runs a paste command on a page file's text as if it were on
// the clipboard, from an empty board, and writes the board as Save As would.
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/output.h"
#include "core/file_reading.h"
#include "core/page_import.h"

namespace gw::cli {
namespace {

std::optional<PageKind> ParseKind(const std::string& text) {
  if (text == "yd") return PageKind::kYd;
  if (text == "nth") return PageKind::kNth;
  return std::nullopt;
}

int ExitCodeOf(ImportResult result) {
  switch (result) {
    case ImportResult::kImported:
      return kDone;
    case ImportResult::kBeepOnly:
      return kBeepOnly;
    case ImportResult::kNotImported:
    case ImportResult::kNoText:
    case ImportResult::kStopped:
      break;
  }
  return kAnsweredNo;
}

}  // namespace

int CmdImport(Context& ctx) {
  const std::optional<PageKind> kind = ctx.args.size() == 2 ? ParseKind(ctx.args[0]) : std::nullopt;
  if (!kind) return UsageError(ctx, "usage: import yd|nth PAGE.html");
  const std::string& path = ctx.args[1];
  const FileRead page = ReadRegularFile(path);
  if (!page.bytes) return UsageError(ctx, ReadFailure("page", path, page.problem, page.reason));
  BoardModel board;
  const ImportOutcome outcome = ImportBoardPage(*kind, *page.bytes, board);
  PrintBoard(ctx, board);
  if (!outcome.message.empty()) ctx.err << outcome.message << "\n";
  return ExitCodeOf(outcome.result);
}

}  // namespace gw::cli
