/*
 * Checks the three inspect commands. Each plan function takes a board, a selection and the typed
 * rack. It returns an InspectPlan that runs a search, shows a message with an icon, does nothing,
 * or starts the credits. InspectCommandOf gives each kind one table entry of refusal text, blink
 * text, plan function and search, and that entry is checked against the plans and searches.
 */
#include "core/inspect_commands.h"

#include <gtest/gtest.h>

#include "core/attached_inspection.h"
#include "core/pattern_inspection.h"
#include "core/scoring.h"

namespace gw {
namespace {

using PlanFn = InspectPlan (*)(const BoardModel&, const Selection&, std::string_view);

struct PlanCase {
  const char* name;
  PlanFn plan;
  Selection selection;
  std::string rack;
  InspectAction action;
  std::string text;  // the message, or the run's pattern
  // The rack the run request carries, which may differ from the typed one; unused when nothing
  // runs.
  std::string rack_used;
};

// Row 7 holds K at column 1 and T at column 3; row 0 spells KDUMFTLEE.
BoardModel CommandBoard() {
  BoardModel board;
  board.SetCell(1, 7, "K");
  board.SetCell(3, 7, "T");
  // Each character of the credits pattern goes into its own cell of row 0, from column 0.
  const std::string credits(kCreditsPattern);
  for (size_t i = 0; i < credits.size(); ++i)
    board.SetCell(static_cast<int>(i), 0, std::string(1, credits[i]));
  return board;
}

TEST(InspectCommands, Plans) {
  const std::string with_rack(kInspectWithRackRefusal);
  const std::string possibilities(kPossibilitiesRefusal);
  const std::string attached(kAttachedRefusal);
  const Selection two_by_two{0, 6, 1, 7};
  // Row 7 from column 0 to 4 reads "?K?T?". For possibilities, eight cells with six empty still
  // run while nine cells with seven empty are refused. The typed rack is replaced by eight #
  // signs, but a blank rack means nothing is done.
  const PlanCase cases[] = {
      {"rack: runs with the rack as typed",
       PlanInspectWithRack,
       {0, 7, 4, 7},
       " ab# ",
       InspectAction::kRun,
       "?K?T?",
       " ab# "},
      {"rack: two rows and two columns", PlanInspectWithRack, two_by_two, "AB",
       InspectAction::kShowMessage, with_rack, ""},
      {"rack: blank rack",
       PlanInspectWithRack,
       {0, 7, 4, 7},
       " \t",
       InspectAction::kShowMessage,
       with_rack,
       ""},
      {"possibilities: runs on eight blanks",
       PlanInspectPossibilities,
       {0, 7, 4, 7},
       "Q",
       InspectAction::kRun,
       "?K?T?",
       "########"},
      {"possibilities: six empty cells",
       PlanInspectPossibilities,
       {0, 7, 7, 7},
       "Q",
       InspectAction::kRun,
       "?K?T????",
       "########"},
      {"possibilities: seven empty cells",
       PlanInspectPossibilities,
       {0, 7, 8, 7},
       "Q",
       InspectAction::kShowMessage,
       possibilities,
       ""},
      {"possibilities: only empty cells",
       PlanInspectPossibilities,
       {5, 7, 7, 7},
       "Q",
       InspectAction::kShowMessage,
       possibilities,
       ""},
      {"possibilities: invalid selection", PlanInspectPossibilities, two_by_two, "Q",
       InspectAction::kShowMessage, possibilities, ""},
      {"possibilities: refusal comes before the rack", PlanInspectPossibilities, two_by_two, "",
       InspectAction::kShowMessage, possibilities, ""},
      {"possibilities: blank rack does nothing",
       PlanInspectPossibilities,
       {0, 7, 4, 7},
       " ",
       InspectAction::kDoNothing,
       "",
       ""},
      {"possibilities: filled segment runs",
       PlanInspectPossibilities,
       {3, 7, 3, 7},
       "Q",
       InspectAction::kRun,
       "T",
       "########"},
      {"attached: runs with the upper-cased rack",
       PlanInspectAttached,
       {0, 7, 4, 7},
       "hc#",
       InspectAction::kRun,
       "?K?T?",
       "HC#"},
      {"attached: invalid selection", PlanInspectAttached, two_by_two, "HC",
       InspectAction::kShowMessage, attached, ""},
      {"attached: blank rack",
       PlanInspectAttached,
       {0, 7, 4, 7},
       "",
       InspectAction::kShowMessage,
       attached,
       ""},
      {"attached: the credits pattern",
       PlanInspectAttached,
       {0, 0, 8, 0},
       "x",
       InspectAction::kCredits,
       "",
       ""},
      {"attached: the credits need a rack",
       PlanInspectAttached,
       {0, 0, 8, 0},
       " ",
       InspectAction::kShowMessage,
       attached,
       ""},
      {"attached: a longer pattern is a search",
       PlanInspectAttached,
       {0, 0, 9, 0},
       "x",
       InspectAction::kRun,
       "KDUMFTLEE?",
       "X"},
  };
  const BoardModel board = CommandBoard();
  for (const PlanCase& c : cases) {
    const InspectPlan plan = c.plan(board, c.selection, c.rack);
    // A wrong action stops the test, since the other fields belong to a different kind of plan.
    ASSERT_EQ(plan.action, c.action) << c.name;
    if (c.action == InspectAction::kShowMessage) {
      EXPECT_EQ(plan.message, c.text) << c.name;
    }
    if (c.action == InspectAction::kRun) {
      // The direction is across only when the selection is wider than one column, so the single
      // cell at column 3 reads down.
      EXPECT_EQ(plan.request,
                (InspectRequest{
                    c.selection, c.text,
                    c.selection.right > c.selection.left ? Direction::kAcross : Direction::kDown,
                    c.rack_used}))
          << c.name;
    }
  }
}

TEST(InspectCommands, MessageIcons) {
  const BoardModel board;
  const Selection bad{0, 0, 1, 1};
  EXPECT_EQ(PlanInspectWithRack(board, bad, "A").icon, MessageIcon::kWarning);
  EXPECT_EQ(PlanInspectAttached(board, bad, "A").icon, MessageIcon::kWarning);
  // A refused selection warns for two commands but only informs for possibilities.
  EXPECT_EQ(PlanInspectPossibilities(board, bad, "A").icon, MessageIcon::kInformation);
}

// The window and the command line take everything about a command from this
// table: a refused selection shows the table's refusal, a run blinks the
// table's text and the search is the one its progress texts belong to.
TEST(InspectCommands, OneTableForTheThreeCommands) {
  const BoardModel board = CommandBoard();
  const Selection two_by_two{0, 6, 1, 7};
  const Selection row_seven{0, 7, 4, 7};
  const struct {
    InspectKind kind;
    std::string_view refusal;
    std::string_view blink;
    std::string_view first_status;
  } cases[] = {
      {InspectKind::kWithRack, kInspectWithRackRefusal, kInspectingBlink, kStartPatternMatching},
      {InspectKind::kPossibilities, kPossibilitiesRefusal, kInspectingBlink, kStartPatternMatching},
      {InspectKind::kAttached, kAttachedRefusal, kCheckingBlink, kCheckingCombinations},
  };
  for (const auto& c : cases) {
    const InspectCommand& command = InspectCommandOf(c.kind);
    SCOPED_TRACE(std::string(c.refusal));
    EXPECT_EQ(command.refusal, c.refusal);
    EXPECT_EQ(command.blink, c.blink);
    // The plan's refusal must be the very text the table holds, so the window and the command line
    // show the same message.
    EXPECT_EQ(command.plan(board, two_by_two, "A").message, c.refusal);
    const InspectPlan plan = command.plan(board, row_seven, "AEI");
    ASSERT_EQ(plan.action, InspectAction::kRun);
    const InspectionRun run = command.search("AKATE\r\n", board, plan.request, nullptr, {});
    ASSERT_FALSE(run.statuses.empty());
    // The first status shows which search the table entry calls; the two pattern searches share it
    // and their blink text.
    EXPECT_EQ(run.statuses.front(), c.first_status);
  }
}

}  // namespace
}  // namespace gw
