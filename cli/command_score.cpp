// The score command: one word's points laid from a cell.
#include <ostream>

#include "cli/cell_argument.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "core/board_file.h"
#include "core/board_model.h"
#include "core/scoring.h"
#include "core/text_scan.h"

namespace gw::cli {
namespace {

// Given to UsageError for a wrong argument count or an option-like word among the arguments.
constexpr const char* kScoreUsage = "usage: score WORD C,R across|down|none [--board BOARD.gam]";

std::optional<Direction> ParseDirection(const std::string& text) {
  if (text == "across") return Direction::kAcross;
  if (text == "down") return Direction::kDown;
  // "none" scores the word without a position, and StaysOnBoard never refuses it.
  if (text == "none") return Direction::kNoPosition;
  return std::nullopt;
}

// Whether the word laid from cell in direction stays on the board.
bool StaysOnBoard(Cell cell, size_t length, Direction direction) {
  // last is the offset of the final letter; with cells 0-14, a 5-letter word across from column 10
  // ends at 10+4=14 and fits, while one from column 11 ends at 15 and is refused. An empty word
  // gives -1 and always passes.
  const int last = static_cast<int>(length) - 1;
  if (direction == Direction::kAcross) return cell.column + last < kBoardSize;
  if (direction == Direction::kDown) return cell.row + last < kBoardSize;
  return true;
}

}  // namespace

// Every argument is checked before the board file is read.
int CmdScore(Context& ctx) {
  const std::optional<std::string> board_path = ctx.Option("--board");
  if (ctx.args.size() != 3) return UsageError(ctx, kScoreUsage);
  for (const std::string& arg : ctx.args)
    if (IsOption(arg)) return UsageError(ctx, kScoreUsage);
  const std::string word = UpperCase(ctx.args[0]);
  const std::optional<Cell> cell = ParseCell(ctx.args[1]);
  if (!cell) return UsageError(ctx, "a cell is COLUMN,ROW with both 0-14: " + ctx.args[1]);
  const std::optional<Direction> direction = ParseDirection(ctx.args[2]);
  if (!direction) return UsageError(ctx, "the direction is across, down or none: " + ctx.args[2]);
  if (!StaysOnBoard(*cell, word.size(), *direction))
    return UsageError(ctx, "the word runs past the edge of the board");
  // Without --board, the word is scored on an empty, default-built board.
  BoardModel board;
  if (board_path) {
    BoardFileRead read = ReadBoardFile(*board_path);
    if (!read.board) return UsageError(ctx, read.error);
    board = std::move(*read.board);
  }

  const int points = ScoreWord(board, *cell, word, *direction);
  if (ctx.json)
    ctx.out << "{\"word\": " << JsonString(word) << ", \"points\": " << points << "}\n";
  else
    ctx.out << points << "\n";
  return kDone;
}

}  // namespace gw::cli
