// The board command: reads a board file as File > Open does and writes it back
// as Save As would.
#include <ostream>

#include "cli/cli.h"
#include "cli/output.h"
#include "core/board_file.h"

namespace gw::cli {

int CmdBoard(Context& ctx) {
  if (ctx.args.size() != 1) return UsageError(ctx, "usage: board BOARD.gam");
  const BoardFileRead read = ReadBoardFile(ctx.args.front());
  if (!read.board) return UsageError(ctx, read.error);
  PrintBoard(ctx, *read.board);
  return kDone;
}

}  // namespace gw::cli
