#include "core/result_sort.h"

#include <algorithm>

namespace gw {
namespace {
int UpperCode(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 'a' && code <= 'z' ? code - 32 : code;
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
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int CompareRows(const ResultRow& a, const ResultRow& b, int column, int state) {
  int ascending = 0;
  if (column == kWordColumn) {
    ascending = Sign(CompareCaptions(a.word, b.word));
  } else {
    const int x = column == kPointsColumn ? a.points : a.length;
    const int y = column == kPointsColumn ? b.points : b.length;
    ascending = (x > y) - (x < y);
  }
  return state == 0 ? ascending : -ascending;
}

bool IsSortable(const std::vector<ResultRow>& rows) {
  return !rows.empty() && rows.front().image < kAcrossWord;
}

void SortRows(std::vector<ResultRow>& rows, int column, int state) {
  if (!IsSortable(rows)) return;
  std::stable_sort(rows.begin(), rows.end(), [&](const ResultRow& a, const ResultRow& b) {
    return CompareRows(a, b, column, state) < 0;
  });
}

}  // namespace gw
