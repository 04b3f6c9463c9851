/*
 * Formats elapsed milliseconds as seconds within the minute plus leftover milliseconds: 61234 ms
 * gives "1 (s) 234 (ms)".
 */
#include "core/elapsed_text.h"

namespace gw {

std::string ElapsedText(std::chrono::milliseconds elapsed) {
  const long long total = elapsed.count() < 0 ? 0 : static_cast<long long>(elapsed.count());
  return std::to_string(total / 1000 % 60) + " (s) " + std::to_string(total % 1000) + " (ms)";
}

}  // namespace gw
