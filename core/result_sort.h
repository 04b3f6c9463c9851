#pragma once
// The order of the results list after a click on a column header.
#include <string_view>
#include <vector>

#include "core/result_row.h"

namespace gw {

enum SortColumn : int { kWordColumn = 0, kPointsColumn = 1, kLengthColumn = 2 };

// Captions compared character by character with a-z taken as A-Z: the
// difference of the first differing codes, else the difference of the lengths.
int CompareCaptions(std::string_view a, std::string_view b);

// Negative when a belongs before b under column's sort state (0 ascending,
// 1 descending), positive when after, 0 when they rank equal.
int CompareRows(const ResultRow& a, const ResultRow& b, int column, int state);

// Rows of an attached inspection (first row image 4 or 5) and empty lists are
// never sorted.
bool IsSortable(const std::vector<ResultRow>& rows);

// Stable sort by column and state; equal rows keep their order. Does nothing to
// a list that is not sortable.
void SortRows(std::vector<ResultRow>& rows, int column, int state);

}  // namespace gw
