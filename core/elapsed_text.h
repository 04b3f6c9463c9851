#pragma once
// The elapsed-time text that every search writes into the status bar.
#include <chrono>
#include <string>

namespace gw {

// The seconds field (0-59) + " (s) " + the milliseconds field (0-999) + " (ms)",
// in decimal; whole minutes and hours are not shown. A negative time reads as 0.
std::string ElapsedText(std::chrono::milliseconds elapsed);

}  // namespace gw
