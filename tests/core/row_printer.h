#pragma once
// Lets test failures show result rows as text.
#include <ostream>

#include "core/result_row.h"

namespace gw {

inline void PrintTo(const ResultRow& row, std::ostream* out) {
  *out << "{" << row.word << " " << row.points << " " << row.length << " " << ImageIndex(row.image)
       << "}";
}

}  // namespace gw
