#pragma once
// The credits picture and its animation on the board: the picture's entries
// drop onto the board one by one at random, then the board is wiped cell by
// cell, again at random.
#include <array>
#include <string>
#include <string_view>

namespace gw {

// 15 rows of 15 characters; '.' marks a cell without an entry.
extern const std::array<std::string_view, 15> kCreditsPicture;

// The entry at (column, row): one character, or the empty text.
std::string CreditsEntry(int column, int row);

// How many cells of the picture hold an entry.
int CreditsEntryCount();

// The world the animation plays in: the board, the clock, the dice and the
// event loop. The window implements it; tests fake it.
class CreditsStage {
 public:
  virtual ~CreditsStage() = default;
  virtual std::string Cell(int column, int row) const = 0;
  virtual void SetCell(int column, int row, const std::string& text) = 0;
  // Seeds the dice from the clock.
  virtual void Seed() = 0;
  // A row or column index drawn uniformly from 0 to 14.
  virtual int Draw() = 0;
  // Waits about `ms` milliseconds without letting events run.
  virtual void WaitBlocking(int ms) = 0;
  // Lets events run for about `ms` milliseconds (0: one pass).
  virtual void WaitRunningEvents(int ms) = 0;
  // Whether the animation should go on (File › New or closing the window stop it).
  virtual bool KeepRunning() const = 0;
};

// Empties the board, then runs the placing and the erasing phase. Each phase
// also ends when nothing is left for it to do (the user may have typed into the
// board meanwhile), and the whole animation ends as soon as KeepRunning() is
// false. Returns true when it ran to its end.
bool RunCreditsAnimation(CreditsStage& stage);

}  // namespace gw
