/*
 * Orders result rows for a header click. Captions compare code by code with case ignored, and
 * points and length compare as integers. A descending state flips the sign. SortRows applies this
 * through a stable sort, and only to lists that IsSortable accepts.
 */
#include "core/result_sort.h"

#include <algorithm>

#include "core/text_scan.h"

namespace gw {
namespace {
int UpperCode(char c) {
  return static_cast<unsigned char>(UpperChar(c));
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}
}  // namespace

int CompareCaptions(std::string_view a, std::string_view b) {
  const size_t shorter = std::min(a.size(), b.size());
  for (size_t i = 0; i < shorter; ++i) {
    const int difference = UpperCode(a[i]) - UpperCode(b[i]);
    if (difference != 0) return difference;
  }
  // Example: "AB" against "abc" matches on both shared places, giving 2 - 3 = -1, so the shorter
  // caption ranks first.
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int CompareRows(const ResultRow& a, const ResultRow& b, SortColumn column, int state) {
  int ascending = 0;
  if (column == SortColumn::kWord) {
    // The difference is reduced to -1, 0 or 1, the same range the numeric columns give.
    ascending = Sign(CompareCaptions(a.word, b.word));
  } else {
    const int x = column == SortColumn::kPoints ? a.points : a.length;
    const int y = column == SortColumn::kPoints ? b.points : b.length;
    ascending = (x > y) - (x < y);
  }
  return state == kAscending ? ascending : -ascending;
}

bool IsSortable(const std::vector<ResultRow>& rows) {
  // Only the first row's image is checked: images 0 to 3 sort, and 4 or 5 mark the whole list as
  // an attached inspection.
  return !rows.empty() && rows.front().image < RowImage::kAcrossWord;
}

void SortRows(std::vector<ResultRow>& rows, SortColumn column, int state) {
  if (!IsSortable(rows)) return;
  // Stability keeps rows that tie in the order they were already in, so an earlier sort on another
  // column settles ties.
  std::stable_sort(rows.begin(), rows.end(), [&](const ResultRow& a, const ResultRow& b) {
    return CompareRows(a, b, column, state) < 0;
  });
}

}  // namespace gw
