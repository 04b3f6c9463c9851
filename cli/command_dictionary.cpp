// The dictionary commands: lookup and words.
#include <ostream>

#include "cli/cli.h"
#include "core/text_scan.h"

namespace gw::cli {

int CmdLookup(Context& ctx) {
  if (ctx.args.size() != 1) return UsageError(ctx, "usage: lookup WORD");
  const Dictionary* dict = ctx.Dict();
  if (!dict) return kUsage;
  // The word is upper-cased as the lookup box does it when it loses the focus.
  const bool found = dict->LookupWord(UpperCase(ctx.args.front()));
  ctx.out << (found ? "Word found!" : "Word not found!") << "\n";
  return found ? kDone : kAnsweredNo;
}

int CmdWords(Context& ctx) {
  if (!ctx.args.empty()) return UsageError(ctx, "usage: words");
  // The walk needs only the text, which is far quicker to make than the list.
  const std::optional<std::string_view> text = ctx.DictWalkText();
  if (!text) return kUsage;
  std::string buffer;
  WalkTokens(*text, [&](std::string_view word) {
    buffer.append(word);
    buffer.push_back('\n');
    if (buffer.size() > (1 << 16)) {
      ctx.out << buffer;
      buffer.clear();
    }
  });
  ctx.out << buffer;
  return kDone;
}

}  // namespace gw::cli
