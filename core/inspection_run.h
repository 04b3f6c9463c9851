#pragma once
// What the board inspections take and give back: a request built from the board
// selection and the rack, and the rows and progress texts of one run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/board_model.h"
#include "core/direction.h"
#include "core/result_row.h"

namespace gw {

// One inspection: the selected segment, its pattern and direction, and the rack.
struct InspectRequest {
  Selection selection;
  std::string pattern;
  Direction direction = Direction::kAcross;
  std::string rack;
  // The run stops past this many rows.
  std::size_t max_rows = kMaxResultRows;
  bool operator==(const InspectRequest&) const = default;
};

// Called with each progress text as a run reaches it, so a window can show it at once.
using StatusFn = std::function<void(const std::string&)>;

// The outcome of one run.
struct InspectionRun {
  std::vector<ResultRow> rows;
  // Every progress text in the order shown; the last one stays on display.
  std::vector<std::string> statuses;
  // The pump asked to stop before the run ended; rows are then empty.
  bool stopped = false;

  // The text left on display; empty when none was shown.
  std::string FinalStatus() const { return statuses.empty() ? std::string() : statuses.back(); }

  // Records a progress text and hands it to on_status.
  void Show(std::string text, const StatusFn& on_status) {
    statuses.push_back(std::move(text));
    if (on_status) on_status(statuses.back());
  }
};

}  // namespace gw
