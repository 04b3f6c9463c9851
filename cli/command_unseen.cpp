// The unseen command: the tiles of the standard set that are neither on the
// board nor on the rack.
#include <ostream>

#include "cli/cli.h"
#include "core/board_file.h"
#include "core/unseen_tiles.h"

namespace gw::cli {

int CmdUnseen(Context& ctx) {
  if (ctx.args.empty() || ctx.args.size() > 2 || IsOption(ctx.args.back()))
    return UsageError(ctx, "usage: unseen BOARD.gam [RACK]");
  const BoardFileRead read = ReadBoardFile(ctx.args.front());
  if (!read.board) return UsageError(ctx, read.error);
  const std::string rack = ctx.args.size() == 2 ? ctx.args.back() : std::string();
  const UnseenTiles unseen = CountUnseen(*read.board, rack);
  for (int kind = 0; kind < kTileKinds; ++kind)
    ctx.out << TileSymbol(kind) << '\t' << unseen.counts[static_cast<size_t>(kind)] << '\n';
  ctx.out << "TOTAL\t" << unseen.Total() << '\n';
  const std::string warning = UnseenWarning(unseen);
  if (!warning.empty()) ctx.err << "gridwright-cli: " << warning << '\n';
  return kDone;
}

}  // namespace gw::cli
