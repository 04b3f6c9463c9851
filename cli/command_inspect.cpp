// The inspect command: "Inspect with Rack", "Inspect Possibilities" or "Inspect
// Attached" on a board file and a selection, answered as the window would.
#include <algorithm>
#include <optional>
#include <ostream>

#include "cli/cell_argument.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "core/board_file.h"
#include "core/inspect_commands.h"
#include "core/text_scan.h"

namespace gw::cli {
namespace {

constexpr const char* kInspectUsage =
    "usage: inspect BOARD.gam C1,R1 C2,R2 --rack|--possibilities|--attached RACK";

Selection Between(Cell a, Cell b) {
  return {std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column),
          std::max(a.row, b.row)};
}

// Exactly one of the three mode options, with its rack.
std::optional<std::pair<InspectKind, std::string>> ModeOf(const Context& ctx) {
  const std::pair<const char*, InspectKind> options[] = {
      {"--rack", InspectKind::kWithRack},
      {"--possibilities", InspectKind::kPossibilities},
      {"--attached", InspectKind::kAttached}};
  std::optional<std::pair<InspectKind, std::string>> mode;
  int given = 0;
  for (const auto& [name, value] : options) {
    if (std::optional<std::string> rack = ctx.Option(name)) {
      mode = {value, std::move(*rack)};
      ++given;
    }
  }
  if (given != 1) return std::nullopt;
  return mode;
}

// A message box's text, one line of standard error for each of its lines.
void PrintMessage(Context& ctx, std::string_view message) {
  size_t begin = 0;
  while (begin <= message.size()) {
    const size_t end = message.find("\r\n", begin);
    ctx.err << message.substr(begin, end - begin) << "\n";
    if (end == std::string_view::npos) break;
    begin = end + 2;
  }
}

}  // namespace

int CmdInspect(Context& ctx) {
  const auto mode = ModeOf(ctx);
  if (!mode || ctx.args.size() != 3) return UsageError(ctx, kInspectUsage);
  for (const std::string& arg : ctx.args)
    if (IsOption(arg)) return UsageError(ctx, kInspectUsage);
  for (size_t i = 1; i < 3; ++i)
    if (!ParseCell(ctx.args[i]))
      return UsageError(ctx, "a cell is COLUMN,ROW with both 0-14: " + ctx.args[i]);
  const Selection selection = Between(*ParseCell(ctx.args[1]), *ParseCell(ctx.args[2]));

  const BoardFileRead read = ReadBoardFile(ctx.args[0]);
  if (!read.board) return UsageError(ctx, read.error);
  const std::optional<std::string_view> dictionary_text = ctx.DictWalkText();
  if (!dictionary_text) return kUsage;

  const BoardModel& board = *read.board;
  // Racks are upper-cased as the rack box does when it loses the focus.
  const InspectCommand& command = InspectCommandOf(mode->first);
  const InspectPlan plan = command.plan(board, selection, UpperCase(mode->second));
  switch (plan.action) {
    case InspectAction::kShowMessage:
      PrintMessage(ctx, plan.message);
      return kAnsweredNo;
    case InspectAction::kDoNothing:
      // The window does nothing at all for an empty rack.
      ctx.err << "gridwright-cli: the rack is empty\n";
      return kAnsweredNo;
    case InspectAction::kCredits:
      ctx.err << "gridwright-cli: this selection plays the credits in the window; there is nothing "
                 "to search\n";
      return kDone;
    case InspectAction::kRun:
      break;
  }
  const InspectionRun run = command.search(*dictionary_text, board, plan.request, nullptr, {});
  return PrintRows(ctx, run.rows, run.FinalStatus());
}

}  // namespace gw::cli
