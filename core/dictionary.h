#pragma once
// The dictionary: read once from a plain text file, held as the list of its
// lines (for the lookup) and as one text of every line followed by CR LF (for
// the walk that every search shares).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/event_pump.h"
#include "core/file_reading.h"
#include "core/text_scan.h"
#include "core/walk_tokens.h"

namespace gw {

// Hands every token of text to step(std::string_view), in order, with
// NextToken's rules and the walk delimiters, so a run of delimiters yields
// nothing and a double quote opens a stretch that delimiters do not end. The
// pump gets a turn now and then; the walk ends early when it asks to stop.
// Returns false when it was stopped.
template <class Step>
bool WalkTokens(std::string_view text, Step&& step, PumpPacer& pacer) {
  return ForEachWalkToken(text, [&](std::string_view token) {
    step(token);
    return pacer.Step();
  });
}

template <class Step>
bool WalkTokens(std::string_view text, Step&& step, EventPump* pump = nullptr) {
  PumpPacer pacer(pump);
  return WalkTokens(text, std::forward<Step>(step), pacer);
}

class Dictionary {
 public:
  Dictionary() = default;
  explicit Dictionary(std::vector<std::string> lines);

  // Loads the file at path; empty optional when ReadWholeFile gives nothing.
  static std::optional<Dictionary> Load(const std::string& path);
  static Dictionary FromBytes(std::string_view bytes);

  const std::vector<std::string>& List() const { return list_; }
  // Every entry followed by CR LF.
  const std::string& Text() const { return text_; }

  // Whether some entry equals the upper-cased text as a whole, case ignored. The
  // first entry is a word like any other. Nothing is trimmed.
  bool LookupWord(std::string_view word) const;

  // The dictionary walk over Text(); see WalkTokens.
  template <class Step>
  bool Walk(Step&& step, EventPump* pump = nullptr) const {
    return WalkTokens(text_, std::forward<Step>(step), pump);
  }

 private:
  std::vector<std::string> list_;
  std::string text_;
};

}  // namespace gw
