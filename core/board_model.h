#pragma once
// The board's contents: 15x15 cell texts, addressed by (column, row). The
// window shows this model; files, imports and the credits write it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/cell.h"
#include "core/premium_layout.h"

namespace gw {

// A cell is empty when its text, trimmed of characters with codes 0 to 32, is
// empty. Scoring, pattern reading and painting all use this one rule. Inline:
// scoring asks it for every cell of every listed word.
inline bool IsEmptyCellText(std::string_view text) {
  // Trimmed to nothing exactly when no character is above the space; a letter
  // usually comes first, so the answer is mostly known at once.
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) > 32; });
}

// Whether the cell lies on the 15x15 board.
constexpr bool OnBoard(Cell cell) {
  return cell.column >= 0 && cell.column < kBoardSize && cell.row >= 0 && cell.row < kBoardSize;
}

using BoardRow = std::array<std::string, kBoardSize>;

class BoardModel {
 public:
  const std::string& Cell(int column, int row) const { return rows_[Index(row)][Index(column)]; }
  void SetCell(int column, int row, std::string text) {
    rows_[Index(row)][Index(column)] = std::move(text);
  }
  bool IsEmpty(int column, int row) const { return IsEmptyCellText(Cell(column, row)); }
  // The same three, addressed by a cell on the board.
  const std::string& Cell(gw::Cell cell) const { return Cell(cell.column, cell.row); }
  void SetCell(gw::Cell cell, std::string text) { SetCell(cell.column, cell.row, std::move(text)); }
  bool IsEmpty(gw::Cell cell) const { return IsEmpty(cell.column, cell.row); }

  const BoardRow& Row(int row) const { return rows_[Index(row)]; }
  void SetRow(int row, BoardRow cells) { rows_[Index(row)] = std::move(cells); }

  // Every cell back to the empty text.
  void Clear();

  bool operator==(const BoardModel&) const = default;

 private:
  static size_t Index(int i) { return static_cast<size_t>(i); }
  // No "{}" initializer: clang 14 crashes on one for an array of arrays of strings.
  std::array<BoardRow, kBoardSize> rows_;
};

// The selection rectangle of cells: Left, Top, Right, Bottom (inclusive).
struct Selection {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Selection&) const = default;
};

}  // namespace gw
