#pragma once
// What each Inspect command of the board's popup menu does with the current
// selection and rack text: show a message, do nothing, run an inspection, or (for
// one pattern) play the credits. The window and gridwright-cli both ask here, so
// they give the same answers.
#include <string>
#include <string_view>

#include "core/board_model.h"
#include "core/event_pump.h"
#include "core/inspection_run.h"
#include "core/message_icon.h"
#include "core/search_index.h"

namespace gw {

inline constexpr std::string_view kInspectWithRackRefusal =
    "Please select a range in one row or column,or fill in your Rack letters";
inline constexpr std::string_view kPossibilitiesRefusal =
    "Functionality defunct atfunction address P > 3001:09A.\r\n"
    "Message: Com'ongive me a break huh? Try a dictionary will you? Please? Outta here!";
inline constexpr std::string_view kAttachedRefusal =
    "Please select a range in one row or column, or fill in the Rack!";
// The rack of "Inspect Possibilities": eight blanks, so every letter is a blank's.
inline constexpr std::string_view kPossibilitiesRack = "########";
// The pattern that plays the credits instead of an attached inspection.
inline constexpr std::string_view kCreditsPattern = "KDUMFTLEE";
// Possibilities refuses segments with more empty cells than this.
inline constexpr int kMaxPossibilityGaps = 6;

enum class InspectAction {
  kShowMessage,  // a message box with `message` and `icon`; nothing else happens
  kDoNothing,    // the command ends silently
  kRun,          // run the inspection with `request`
  kCredits,      // play the credits animation instead of a search
};

struct InspectPlan {
  InspectAction action = InspectAction::kDoNothing;
  std::string message;
  MessageIcon icon = MessageIcon::kWarning;
  InspectRequest request;
};

// "Inspect with Rack": refuses an invalid selection or a blank rack; otherwise
// runs InspectPattern with the rack text as the box holds it.
InspectPlan PlanInspectWithRack(const BoardModel& board, const Selection& selection,
                                std::string_view rack_text);

// "Inspect Possibilities": refuses a segment with more than six empty cells, or
// with no letter at all (an invalid selection included); does nothing with a blank
// rack; otherwise runs InspectPattern with the rack of eight blanks.
InspectPlan PlanInspectPossibilities(const BoardModel& board, const Selection& selection,
                                     std::string_view rack_text);

// "Inspect Attached": refuses an invalid selection or a blank rack; plays the
// credits for the pattern KDUMFTLEE; otherwise runs InspectAttached with the
// upper-cased rack.
InspectPlan PlanInspectAttached(const BoardModel& board, const Selection& selection,
                                std::string_view rack_text);

// The three Inspect commands of the board's popup menu.
enum class InspectKind { kWithRack, kPossibilities, kAttached };

using InspectPlanner = InspectPlan (*)(const BoardModel& board, const Selection& selection,
                                       std::string_view rack_text);
using InspectSearch = InspectionRun (*)(std::string_view dictionary_text, const BoardModel& board,
                                        const InspectRequest& request, EventPump* pump,
                                        const StatusFn& on_status);
using IndexedInspectSearch = InspectionRun (*)(const SearchIndex& index, const BoardModel& board,
                                               const InspectRequest& request, EventPump* pump,
                                               const StatusFn& on_status);

// Everything that belongs to one Inspect command.
struct InspectCommand {
  InspectPlanner plan;                  // what the command does with a selection and rack
  InspectSearch search;                 // the inspection a kRun plan runs
  IndexedInspectSearch indexed_search;  // the same inspection answered from an index
  std::string_view blink;               // blinks in the status bar while the search runs
  std::string_view refusal;             // the message a refused selection or rack gets
};

// The one table of the Inspect commands, asked by the window and the command line.
const InspectCommand& InspectCommandOf(InspectKind kind);

}  // namespace gw
