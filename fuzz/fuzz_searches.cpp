// The three searches on a small dictionary with arbitrary racks, boards and
// selections: no crash, no hang, and every listed word really fits.
#include <cstdlib>

#include "core/attached_inspection.h"
#include "core/dictionary.h"
#include "core/inspect_commands.h"
#include "core/pattern_fit.h"
#include "core/pattern_inspection.h"
#include "core/rack_search.h"
#include "core/text_scan.h"
#include "fuzz/fuzz_input.h"

namespace {

// Built on the first call and kept as a function-local static, so every run searches the same word
// list.
const gw::Dictionary& SmallDictionary() {
  static const gw::Dictionary dict = gw::Dictionary::FromBytes(
      "AA\nAB\nAT\nBA\nBE\nCAB\nCAT\nEAT\nEEL\nHAT\nOH\nOX\nTA\nTEA\nTOE\nXI\nQI\nZA\nBEAT\nBATE\n"
      "CRATE\nTRACE\nREACT\nEATER\nOAT\nOATH\nTOTE\nAXE\nEXAM\nHOAX\nATE\nETA\nEH\nHE\nHA\nAH\n");
  return dict;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

int Cell(gw::fuzz::Input& in) {
  // SmallInt gives the byte minus 4, so adding 4 restores 0 to 255 and % 15 folds it onto 0 to 14;
  // an exhausted input gives 4.
  return static_cast<int>(static_cast<unsigned>(in.SmallInt() + 4) % 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  gw::fuzz::Input in(data, size);
  const auto mode = static_cast<gw::RackMode>(static_cast<unsigned>(in.SmallInt() + 4) % 5);
  // Braced initialisers evaluate left to right, so the bytes give left, top, right and bottom in
  // that order.
  gw::Selection selection{Cell(in), Cell(in), Cell(in), Cell(in)};
  if (selection.left > selection.right) std::swap(selection.left, selection.right);
  if (selection.top > selection.bottom) std::swap(selection.top, selection.bottom);
  const std::string rack = in.Text();
  if (rack.size() > 64) return 0;
  gw::BoardModel board;
  // The letter view is taken once while Cell keeps consuming the same input, so bytes serve as
  // both letters and positions, and a later letter may overwrite an earlier cell.
  for (char ch : in.Rest().substr(0, 225)) {
    // The first Cell is the row and the second the column, split back by / and % below.
    const int cell = Cell(in) * 15 + Cell(in);
    board.SetCell(cell % 15, cell / 15, std::string(1, ch));
  }
  const std::string& text = SmallDictionary().Text();

  if (const auto found = gw::RackSearch(text, rack, mode))
    for (const gw::ResultRow& row : found->rows)
      Check(gw::WordFitsRack(gw::UpperCase(row.word), rack, 12, mode));

  // Only plans whose action is kRun are searched: the first two by pattern, the third by attached
  // words.
  const gw::InspectPlan plans[] = {gw::PlanInspectWithRack(board, selection, rack),
                                   gw::PlanInspectPossibilities(board, selection, rack),
                                   gw::PlanInspectAttached(board, selection, rack)};
  for (size_t i = 0; i < 3; ++i) {
    if (plans[i].action != gw::InspectAction::kRun) continue;
    const gw::InspectRequest& request = plans[i].request;
    const gw::InspectionRun run = i < 2 ? gw::InspectPattern(text, board, request)
                                        : gw::InspectAttached(text, board, request);
    Check(!run.stopped && !run.statuses.empty());
    for (const gw::ResultRow& row : run.rows) {
      if (i == 2 && row.image != gw::WordImage(request.direction)) continue;  // cross-word rows
      std::string word = gw::UpperCase(row.word);
      Check(word.size() == request.pattern.size());
      // Each kept word must fit the pattern using only the trimmed rack.
      Check(gw::WordFitsPattern(word, gw::Trimmed(request.rack), request.pattern));
    }
  }
  return 0;
}
