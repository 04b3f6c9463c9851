#pragma once
// The order of the results list after a click on a column header. The window
// and gridwright-cli both sort through here.
#include <string_view>
#include <vector>

#include "core/result_row.h"

namespace gw {

// The columns of the results list, in their order on screen.
enum class SortColumn : int { kWord = 0, kPoints = 1, kLength = 2 };

// A column's sort state: 0 ascending, 1 descending.
inline constexpr int kAscending = 0;
inline constexpr int kDescending = 1;

// The state a column takes when its header is clicked: a column at 0 turns to
// 1, any other to 0. Columns start at 0, so a first click sorts descending.
constexpr int ClickedState(int state) {
  return state == kAscending ? kDescending : kAscending;
}

// The header arrow that shows a sort state.
constexpr RowImage SortArrow(int state) {
  return state == kAscending ? RowImage::kSortDown : RowImage::kSortUp;
}

// Captions compared character by character with a-z taken as A-Z: the
// difference of the first differing codes, else the difference of the lengths.
int CompareCaptions(std::string_view a, std::string_view b);

// Negative when a belongs before b under column's sort state (0 ascending,
// 1 descending), positive when after, 0 when they rank equal.
int CompareRows(const ResultRow& a, const ResultRow& b, SortColumn column, int state);

// Rows of an attached inspection (first row image 4 or 5) and empty lists are
// never sorted.
bool IsSortable(const std::vector<ResultRow>& rows);

// Stable sort by column and state; equal rows keep their order. Does nothing to
// a list that is not sortable.
void SortRows(std::vector<ResultRow>& rows, SortColumn column, int state);

}  // namespace gw
