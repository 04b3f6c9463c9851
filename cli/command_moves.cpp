// The moves command: every legal play of a rack on a board file, best first.
#include <charconv>
#include <ostream>

#include "cli/cli.h"
#include "cli/output.h"
#include "core/board_file.h"
#include "core/move_generator.h"
#include "core/play_position.h"
#include "core/word_graph.h"

namespace gw::cli {
namespace {

// Given to UsageError for a wrong argument count or an option-like word among the arguments.
constexpr const char* kMovesUsage = "usage: moves BOARD.gam RACK [--top N]";

// A count of one or more, written in decimal digits.
std::optional<std::size_t> ParseCount(const std::string& text) {
  // from_chars accepts no sign or leading space, and the stop check refuses trailing text, so "12"
  // gives 12 while "0", "-3", "12x" and a value too big for size_t all give an empty optional.
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value == 0) return std::nullopt;
  return value;
}

// Any direction other than down is reported as across.
const char* DirectionName(const Move& move) {
  return move.Along() == Direction::kDown ? "down" : "across";
}

// One line per move: WORD, POINTS, COLUMN,ROW, direction and the leave MoveLeave gives for the
// rack, separated by tabs and written in a single call.
void PrintLines(Context& ctx, const std::vector<Move>& moves, const std::string& rack) {
  std::string text;
  for (const Move& move : moves) {
    text.append(move.Word());
    text += '\t' + std::to_string(move.points) + '\t' + std::to_string(move.column) + ',' +
            std::to_string(move.row) + '\t' + DirectionName(move) + '\t' + MoveLeave(move, rack) +
            '\n';
  }
  ctx.out << text;
}

// Each tiles entry is [column, row, letter] and covers only the first tile_count tiles of the
// move; no moves gives {"moves": []}.
void PrintJson(Context& ctx, const std::vector<Move>& moves, const std::string& rack) {
  std::string text = "{\"moves\": [";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move& move = moves[i];
    text += (i == 0 ? "{" : ", {");
    text += "\"word\": " + JsonString(move.Word()) +
            ", \"points\": " + std::to_string(move.points) +
            ", \"column\": " + std::to_string(move.column) +
            ", \"row\": " + std::to_string(move.row) + ", \"direction\": \"" + DirectionName(move) +
            "\", \"leave\": " + JsonString(MoveLeave(move, rack)) + ", \"tiles\": [";
    for (std::size_t t = 0; t < move.tile_count; ++t) {
      const PlacedTile& tile = move.tiles[t];
      text += (t == 0 ? "[" : ", [") + std::to_string(tile.column) + ", " +
              std::to_string(tile.row) + ", " + JsonString(std::string(1, tile.letter)) + "]";
    }
    text += "]}";
  }
  ctx.out << text << "]}\n";
}

}  // namespace

// Checks run cheapest first: arguments, --top, rack, board file, board tiles, and only then the
// dictionary load and graph build.
int CmdMoves(Context& ctx) {
  const std::optional<std::string> top_text = ctx.Option("--top");
  if (ctx.args.size() != 2) return UsageError(ctx, kMovesUsage);
  for (const std::string& arg : ctx.args)
    if (IsOption(arg)) return UsageError(ctx, kMovesUsage);
  // top is set only when --top was given and parsed, so a bad count is refused before the rack is
  // read.
  const std::optional<std::size_t> top = top_text ? ParseCount(*top_text) : std::nullopt;
  if (top_text && !top) return UsageError(ctx, "--top takes a count of 1 or more: " + *top_text);
  const std::optional<RackTiles> rack = ReadRack(ctx.args[1]);
  if (!rack) return UsageError(ctx, "a rack is 1 to 7 letters, # for a blank: " + ctx.args[1]);

  const BoardFileRead read = ReadBoardFile(ctx.args[0]);
  if (!read.board) return UsageError(ctx, read.error);
  const BoardTilesRead tiles = ReadBoardTiles(*read.board);
  // A board whose tiles cannot be read is refused as the window would, giving exit 1 rather than a
  // usage error.
  if (!tiles.tiles) {
    ctx.err << BoardRefusalText(tiles.refused) << "\n";
    return kAnsweredNo;
  }
  const Dictionary* dictionary = ctx.Dict();
  if (dictionary == nullptr) return kUsage;

  // The graph is rebuilt from the dictionary on every run.
  const WordGraph graph = WordGraph::FromDictionary(*dictionary);
  // With --top N only the N best moves come back; without it, every move.
  const std::vector<Move> moves =
      top ? FindTopMoves(graph, *tiles.tiles, *rack, *top) : FindMoves(graph, *tiles.tiles, *rack);
  if (ctx.json)
    PrintJson(ctx, moves, rack->tiles);
  else
    PrintLines(ctx, moves, rack->tiles);
  // The count goes to the error stream even with --json, and finding no move still exits 0.
  ctx.err << MovesFoundText(moves.size()) << "\n";
  return kDone;
}

}  // namespace gw::cli
