/*
 * Holds the credits picture and plays it on a CreditsStage: the board is emptied, entries drop
 * onto random cells, then random cells are emptied. Both phases draw a row, then a column, from
 * the stage's dice. Each phase stops after as many successes as the picture has entries, or once
 * nothing is left to do. Every round hands control to the stage's event loop, and the animation
 * ends early once KeepRunning turns false.
 */
#include "core/credits.h"

#include "core/premium_layout.h"

namespace gw {

const std::array<std::string_view, 15> kCreditsPicture = {
    "THERE.WE.ARE...",  //
    "...............",  //
    ".MARGOT........",  //
    ".I....O..OSKAR.",  //
    "ELIAS.B....A...",  //
    ".E....I....SVEN",  //
    ".NE...A....I...",  //
    "NADIA.S...EMIL.",  //
    "..G.N......I...",  //
    "..A.T.....IRMA.",  //
    "..R.O........L.",  //
    "..JONAS......M.",  //
    "......I......A.",  //
    ".....EVAN......",  //
    "........2001...",  //
};

namespace {

constexpr int kPlacingPauseMs = 24;
constexpr int kErasingPauseMs = 3;

bool HasEntry(int column, int row) {
  return kCreditsPicture[static_cast<size_t>(row)][static_cast<size_t>(column)] != '.';
}

// Whether some cell that the picture fills is still empty on the board.
bool AnyPlaceLeft(const CreditsStage& stage) {
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      if (HasEntry(column, row) && stage.Cell(column, row).empty()) return true;
  return false;
}

bool AnyTextLeft(const CreditsStage& stage) {
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column)
      if (!stage.Cell(column, row).empty()) return true;
  return false;
}

void ClearBoard(CreditsStage& stage) {
  for (int row = 0; row < kBoardSize; ++row)
    for (int column = 0; column < kBoardSize; ++column) stage.SetCell(column, row, "");
}

// Drops the picture's entries onto empty cells at random. False when stopped.
bool PlacePicture(CreditsStage& stage) {
  stage.Seed();
  const int entries = CreditsEntryCount();
  int placed = 0;
  // AnyPlaceLeft ends the loop when the user has filled picture cells meanwhile, since the count
  // could then never reach the picture's entries.
  while (placed < entries && AnyPlaceLeft(stage)) {
    const int row = stage.Draw();
    const int column = stage.Draw();
    if (HasEntry(column, row)) {
      if (stage.Cell(column, row).empty()) {
        stage.SetCell(column, row, CreditsEntry(column, row));
        ++placed;
      }
      // The pause follows any draw that hits a picture cell, filled already or not, so repeated
      // hits slow the phase as well.
      stage.WaitBlocking(kPlacingPauseMs);
    }
    // Events run once per draw, misses included, so menus and repaints keep answering.
    stage.WaitRunningEvents(0);
    if (!stage.KeepRunning()) return false;
  }
  return true;
}

// Empties cells at random until the board is bare. False when stopped.
bool ErasePicture(CreditsStage& stage) {
  stage.Seed();
  const int entries = CreditsEntryCount();
  int erased = 0;
  // Unlike placing, erasing counts any non-empty cell, including text the user typed.
  while (erased < entries && AnyTextLeft(stage)) {
    const int row = stage.Draw();
    const int column = stage.Draw();
    if (!stage.Cell(column, row).empty()) {
      stage.SetCell(column, row, "");
      ++erased;
    }
    stage.WaitRunningEvents(kErasingPauseMs);
    if (!stage.KeepRunning()) return false;
  }
  return true;
}

}  // namespace

std::string CreditsEntry(int column, int row) {
  if (column < 0 || column >= kBoardSize || row < 0 || row >= kBoardSize || !HasEntry(column, row))
    return {};
  return std::string(1, kCreditsPicture[static_cast<size_t>(row)][static_cast<size_t>(column)]);
}

int CreditsEntryCount() {
  int count = 0;
  for (std::string_view row : kCreditsPicture)
    for (char ch : row) count += ch != '.';
  return count;
}

bool RunCreditsAnimation(CreditsStage& stage) {
  ClearBoard(stage);
  // Erasing starts only when placing ran to its end.
  return PlacePicture(stage) && ErasePicture(stage);
}

}  // namespace gw
