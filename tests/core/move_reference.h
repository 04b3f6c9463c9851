#pragma once
// The move rules written out the slow, obvious way for the tests: every span of
// every row and column, every word of that length, every way the rack's tiles
// and blanks can supply its new letters.
#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/board_model.h"
#include "core/move.h"
#include "core/play_position.h"
#include "core/scoring.h"
#include "core/text_scan.h"

namespace gw::testing {

// One move as the reference sees it, with everything the list shows.
struct ReferenceMove {
  std::string word;
  int points = 0;
  int column = 0;
  int row = 0;
  bool down = false;
  std::string tiles;  // "c,r,X;" for each placed tile in line order
  bool operator==(const ReferenceMove&) const = default;
};

class MoveReference {
 public:
  explicit MoveReference(const std::vector<std::string>& words) {
    for (const std::string& w : words) {
      if (w.size() < 2 || w.size() > 15) continue;
      if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) continue;
      if (known_.insert(w).second) by_length_[w.size()].push_back(w);
    }
  }

  // Every move, each set of placed tiles once, in no particular order.
  std::vector<ReferenceMove> All(const BoardModel& board, const RackTiles& rack) {
    board_ = &board;
    rack_ = rack;
    found_.clear();
    empty_board_ = true;
    for (int r = 0; r < kBoardSize; ++r)
      for (int c = 0; c < kBoardSize; ++c) empty_board_ = empty_board_ && Empty(c, r);
    for (int down = 0; down < 2; ++down)
      for (int line = 0; line < kBoardSize; ++line)
        for (int first = 0; first < kBoardSize; ++first)
          for (int last = first + 1; last < kBoardSize; ++last) Span(down != 0, line, first, last);
    std::vector<ReferenceMove> moves;
    for (auto& [key, move] : found_) moves.push_back(move);
    return moves;
  }

 private:
  bool Empty(int c, int r) const {
    return c < 0 || r < 0 || c >= kBoardSize || r >= kBoardSize || board_->IsEmpty(c, r);
  }
  static char Up(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
  static char Letter(const BoardModel& board, int c, int r) {
    return Trimmed(board.Cell(c, r)).front();
  }

  void Span(bool down, int line, int first, int last) {
    const auto cell = [&](int p) { return down ? std::pair(line, p) : std::pair(p, line); };
    const auto [bc, br] = cell(first - 1);
    const auto [ac, ar] = cell(last + 1);
    if (!Empty(bc, br) || !Empty(ac, ar)) return;
    // What the span holds before any word is tried: its board letters, its
    // empty squares, and whether a move there could touch the board at all.
    std::string pattern;
    std::vector<int> empties;
    bool may_touch = false;
    for (int p = first; p <= last; ++p) {
      const auto [c, r] = cell(p);
      if (Empty(c, r)) {
        empties.push_back(p);
        pattern += '?';
        const int dc = down ? 1 : 0, dr = down ? 0 : 1;
        may_touch = may_touch || !Empty(c - dc, r - dr) || !Empty(c + dc, r + dr) ||
                    (empty_board_ && c == 7 && r == 7);
      } else {
        pattern += Letter(*board_, c, r);
        may_touch = true;
      }
    }
    if (!may_touch || empties.empty() || empties.size() > rack_.tiles.size()) return;
    const auto words = by_length_.find(pattern.size());
    if (words == by_length_.end()) return;
    for (const std::string& word : words->second) {
      bool fits = true;
      for (size_t i = 0; i < word.size() && fits; ++i)
        fits = pattern[i] == '?' || Up(pattern[i]) == word[i];
      if (!fits) continue;
      std::string shown(word);
      for (size_t i = 0; i < word.size(); ++i)
        if (pattern[i] != '?') shown[i] = pattern[i];
      Supply(down, line, first, last, empties, 0, rack_.counts, shown);
    }
  }

  // Tries a letter tile and a blank for each new letter in turn.
  void Supply(bool down, int line, int first, int last, const std::vector<int>& empties, size_t i,
              std::array<int, 27> counts, std::string& shown) {
    if (i == empties.size()) {
      Check(down, line, first, last, empties, shown);
      return;
    }
    const size_t at = static_cast<size_t>(empties[i] - first);
    const char letter = Up(shown[at]);
    int& real = counts[static_cast<size_t>(letter - 'A')];
    if (real > 0) {
      --real;
      shown[at] = letter;
      Supply(down, line, first, last, empties, i + 1, counts, shown);
      ++real;
    }
    if (counts[kBlankIndex] > 0) {
      --counts[kBlankIndex];
      shown[at] = static_cast<char>(letter + 32);
      Supply(down, line, first, last, empties, i + 1, counts, shown);
      ++counts[kBlankIndex];
      shown[at] = letter;
    }
  }

  void Check(bool down, int line, int first, int last, const std::vector<int>& empties,
             const std::string& shown) {
    const auto cell = [&](int p) { return down ? std::pair(line, p) : std::pair(p, line); };
    const auto [fc, fr] = cell(first);
    int points =
        ScoreWord(*board_, Cell{fc, fr}, shown, down ? Direction::kDown : Direction::kAcross);
    bool touches = false;
    std::string key;
    for (int p = first; p <= last; ++p) {
      const auto [c, r] = cell(p);
      if (!board_->IsEmpty(c, r)) touches = true;
      if (empty_board_ && c == 7 && r == 7) touches = true;
    }
    for (int p : empties) {
      const auto [c, r] = cell(p);
      key += std::to_string(c) + "," + std::to_string(r) + "," +
             shown[static_cast<size_t>(p - first)] + ";";
      // The cross-word: the perpendicular run through the new tile.
      const int dc = down ? 1 : 0, dr = down ? 0 : 1;
      int sc = c, sr = r;
      while (!Empty(sc - dc, sr - dr)) sc -= dc, sr -= dr;
      std::string cross;
      for (int x = sc, y = sr; x < kBoardSize && y < kBoardSize; x += dc, y += dr) {
        const bool here = x == c && y == r;
        if (!here && Empty(x, y)) break;
        cross += here ? shown[static_cast<size_t>(p - first)] : Letter(*board_, x, y);
      }
      if (cross.size() < 2) continue;
      touches = true;
      std::string upper;
      for (char ch : cross) upper += Up(ch);
      if (!known_.contains(upper)) return;
      points +=
          ScoreWord(*board_, Cell{sc, sr}, cross, down ? Direction::kAcross : Direction::kDown);
    }
    if (!touches) return;
    if (empties.size() == 7) points += 50;
    ReferenceMove move{shown, points, fc, fr, down, key};
    const auto [it, added] = found_.emplace(key, move);
    if (!added && !down) it->second = move;  // a lone tile making words both ways is across
  }

  const BoardModel* board_ = nullptr;
  std::unordered_set<std::string> known_;
  std::map<size_t, std::vector<std::string>> by_length_;
  RackTiles rack_;
  bool empty_board_ = true;
  std::map<std::string, ReferenceMove> found_;
};

}  // namespace gw::testing
