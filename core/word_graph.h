#pragma once
// The word graphs the move search walks, each one flat array of 32-bit arcs: a
// minimal acyclic automaton of the words (a DAWG), and a minimal GADDAG that
// spells every word outward from each of its letters. A node is a run of
// sibling arcs in letter order, the last one marked; an arc carries its letter,
// whether the letters up to it spell a word, and where its child node begins
// (0 for none: arc 0 is never a node's).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary.h"

namespace gw {

using Arc = std::uint32_t;

// In the GADDAG, the letter that ends the letters read leftward from the
// starting square; the letters after it are read rightward from that square.
inline constexpr int kGaddagSeparator = 26;

// Letter index of an arc, 0 for A to 25 for Z (kGaddagSeparator in the GADDAG).
constexpr int ArcLetter(Arc arc) {
  return static_cast<int>(arc & 0x1Fu);
}
// Whether the letters from the root up to and including this arc spell a word.
constexpr bool ArcEndsWord(Arc arc) {
  return (arc & 0x20u) != 0;
}
// Whether this arc is the last of its node.
constexpr bool ArcIsLast(Arc arc) {
  return (arc & 0x40u) != 0;
}
// Index of the first arc of the child node; 0 when nothing follows.
constexpr std::uint32_t ArcChild(Arc arc) {
  return arc >> 7;
}

class WordGraph {
 public:
  WordGraph() = default;

  // The graph of the words: each 2 to 15 letters A-Z, in any order, repeats
  // allowed. Other strings are left out.
  static WordGraph Build(std::vector<std::string> words);

  // The graph of a dictionary's words: its lines upper-cased that are 2 to 15
  // letters A-Z.
  static WordGraph FromDictionary(const Dictionary& dictionary);

  // Index of the root node's first arc; 0 when the graph holds no word.
  std::uint32_t Root() const { return root_; }
  const std::vector<Arc>& Arcs() const { return arcs_; }
  Arc ArcAt(std::uint32_t index) const { return arcs_[index]; }

  // The arc for letter (0-25) among the node's arcs starting at node; 0 when the
  // node has none or node is 0.
  Arc FindArc(std::uint32_t node, int letter) const;

  // Whether the upper-case text is one of the words.
  bool Contains(std::string_view word) const;

  // The GADDAG's leftward part: for a word w and each split 1 <= i <= |w|, a
  // path spells w[i-1] down to w[0]; its last arc ends a word when i = |w|,
  // else a separator arc follows whose child is the node of Arcs() that
  // spells the rest of the words beginning w[0..i-1]. Root 0 when empty.
  std::uint32_t GaddagRoot() const { return gaddag_root_; }
  const std::vector<Arc>& GaddagArcs() const { return gaddag_; }

  // Bytes held by both arc arrays.
  std::size_t ArcBytes() const { return (arcs_.size() + gaddag_.size()) * sizeof(Arc); }

 private:
  std::vector<Arc> arcs_;
  std::uint32_t root_ = 0;
  std::vector<Arc> gaddag_;
  std::uint32_t gaddag_root_ = 0;
};

// Whether a dictionary line, upper-cased, is a word of the move search: 2 to
// 15 letters A-Z.
bool IsGraphWord(std::string_view upper_line);

}  // namespace gw
