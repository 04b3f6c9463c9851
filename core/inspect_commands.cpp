/*
 * Turns an Inspect command, the current selection and the rack text into a plan: a message,
 * nothing, a run request, or the credits. Each planner first reads the selection as a pattern,
 * treating an unreadable selection as an empty pattern, and then checks the pattern and the rack.
 * InspectCommandOf pairs each planner with its text-walk search, its index search, its blink text
 * and its refusal.
 */
#include "core/inspect_commands.h"

#include "core/attached_inspection.h"
#include "core/board_patterns.h"
#include "core/indexed_search.h"
#include "core/pattern_inspection.h"
#include "core/text_scan.h"

namespace gw {
namespace {

InspectPlan Message(std::string_view text, MessageIcon icon) {
  InspectPlan plan;
  plan.action = InspectAction::kShowMessage;
  plan.message = std::string(text);
  plan.icon = icon;
  return plan;
}

// The request's max_rows keeps its default. The rack is moved in, so each caller decides its form:
// raw, upper-cased, or the rack of blanks.
InspectPlan Run(const Selection& selection, const SegmentPattern& segment, std::string rack) {
  InspectPlan plan;
  plan.action = InspectAction::kRun;
  plan.request = {selection, segment.pattern, segment.direction, std::move(rack)};
  return plan;
}

// An invalid selection reads as an empty pattern.
SegmentPattern ReadSelection(const BoardModel& board, const Selection& selection) {
  return SelectionToPattern(board, selection).value_or(SegmentPattern{});
}

}  // namespace

InspectPlan PlanInspectWithRack(const BoardModel& board, const Selection& selection,
                                std::string_view rack_text) {
  const SegmentPattern segment = ReadSelection(board, selection);
  // Both checks trim, so a pattern or rack made only of spaces is refused like an empty one. The
  // rack itself is passed on untrimmed.
  if (Trimmed(segment.pattern).empty() || Trimmed(rack_text).empty())
    return Message(kInspectWithRackRefusal, MessageIcon::kWarning);
  return Run(selection, segment, std::string(rack_text));
}

InspectPlan PlanInspectPossibilities(const BoardModel& board, const Selection& selection,
                                     std::string_view rack_text) {
  const SegmentPattern segment = ReadSelection(board, selection);
  const int gaps = CountCharFrom(segment.pattern, '?', 1);
  // When gaps equals the pattern's length, the segment has no letter. An empty pattern from an
  // invalid selection gives 0 equal to 0, so it is refused here too.
  if (gaps > kMaxPossibilityGaps || gaps == static_cast<int>(segment.pattern.size()))
    return Message(kPossibilitiesRefusal, MessageIcon::kInformation);
  // The rack is checked only after the segment, so a blank rack with a bad segment still gets the
  // refusal. The rack's text is never used beyond this check.
  if (Trimmed(rack_text).empty()) return {};
  return Run(selection, segment, std::string(kPossibilitiesRack));
}

InspectPlan PlanInspectAttached(const BoardModel& board, const Selection& selection,
                                std::string_view rack_text) {
  const SegmentPattern segment = ReadSelection(board, selection);
  if (Trimmed(segment.pattern).empty() || Trimmed(rack_text).empty())
    return Message(kAttachedRefusal, MessageIcon::kWarning);
  // This comparison comes after the pattern and rack checks, so the credits also need a non-blank
  // rack.
  if (segment.pattern == kCreditsPattern) {
    InspectPlan plan;
    plan.action = InspectAction::kCredits;
    return plan;
  }
  return Run(selection, segment, UpperCase(rack_text));
}

const InspectCommand& InspectCommandOf(InspectKind kind) {
  // Both search slots name the same overloaded function; the slot's pointer type selects the
  // text-walk overload or the index overload.
  static constexpr InspectCommand kWithRack{&PlanInspectWithRack, &InspectPattern, &InspectPattern,
                                            kInspectingBlink, kInspectWithRackRefusal};
  static constexpr InspectCommand kPossibilities{&PlanInspectPossibilities, &InspectPattern,
                                                 &InspectPattern, kInspectingBlink,
                                                 kPossibilitiesRefusal};
  static constexpr InspectCommand kAttached{&PlanInspectAttached, &InspectAttached,
                                            &InspectAttached, kCheckingBlink, kAttachedRefusal};
  switch (kind) {
    case InspectKind::kWithRack:
      return kWithRack;
    case InspectKind::kPossibilities:
      return kPossibilities;
    case InspectKind::kAttached:
      // kAttached, like any value outside the enum, ends up at the attached entry returned below.
      break;
  }
  return kAttached;
}

}  // namespace gw
