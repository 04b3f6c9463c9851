// The rack command: the rack search over the whole dictionary.
#include <ostream>

#include "cli/cli.h"
#include "cli/output.h"
#include "core/rack_search.h"
#include "core/text_scan.h"

namespace gw::cli {

int CmdRack(Context& ctx) {
  const bool all_letters = ctx.Flag("--all");
  if (ctx.args.size() != 1 || IsOption(ctx.args.front()))
    return UsageError(ctx, "usage: rack RACK [--all]");
  // The rack box upper-cases its text when it loses the focus.
  const std::string rack = UpperCase(ctx.args.front());
  const std::optional<std::string_view> dictionary_text = ctx.DictWalkText();
  if (!dictionary_text) return kUsage;
  std::optional<RackSearchResult> result = RackSearch(
      *dictionary_text, rack, all_letters ? RackMode::kAllLetters : RackMode::kOutOfRack);
  if (!result) {
    // The window does nothing at all for an empty rack.
    ctx.err << "gridwright-cli: the rack is empty\n";
    return kAnsweredNo;
  }
  return PrintRows(ctx, std::move(result->rows), result->status);
}

}  // namespace gw::cli
