#pragma once
// The word graph the move search walks: a minimal acyclic automaton of the
// words (a DAWG) held as one flat array of 32-bit arcs. A node is a run of
// sibling arcs in letter order, the last one marked; an arc carries its letter,
// whether the letters up to it spell a word, and where its child node begins
// (0 for none: arc 0 is never a node's).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/anagram_index.h"
#include "core/dictionary.h"

namespace gw {

using Arc = std::uint32_t;

// Letter index of an arc, 0 for A to 25 for Z.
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

// How many letters of the set come before letter (0-25): where a node's arc
// for letter lies after its first arc. Counted with plain arithmetic, since
// the processor's bit-count instruction is not assumed.
constexpr std::uint32_t LettersBelow(std::uint32_t letters, int letter) {
  std::uint32_t x = letters & ((1u << letter) - 1);
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return (x * 0x01010101u) >> 24;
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
  // node has none or node is 0. Inline: the cross-word checks ask it often.
  Arc FindArc(std::uint32_t node, int letter) const {
    if (node == 0 || letter < 0 || letter >= 26) return 0;
    const std::uint32_t letters = node_letters_[node];
    if (((letters >> letter) & 1u) == 0) return 0;
    return arcs_[node + LettersBelow(letters, letter)];
  }

  // Per arc index: at a node's first arc, bit L set when the node has an arc
  // for letter L; 0 elsewhere. The node's arc for L is then at node plus the
  // number of its letters below L.
  const std::vector<std::uint32_t>& NodeLetters() const { return node_letters_; }

  // Whether the upper-case text is one of the words.
  bool Contains(std::string_view word) const;

  // Bytes held by the arc array and the letter sets of its nodes.
  std::size_t ArcBytes() const {
    return arcs_.size() * sizeof(Arc) + node_letters_.size() * sizeof(std::uint32_t);
  }

  // The letter sets of the words of seven letters or more.
  const AnagramIndex& Anagrams() const { return anagrams_; }

 private:
  std::vector<Arc> arcs_;
  std::vector<std::uint32_t> node_letters_;
  AnagramIndex anagrams_;
  std::uint32_t root_ = 0;
};

// Whether a dictionary line, upper-cased, is a word of the move search: 2 to
// 15 letters A-Z.
bool IsGraphWord(std::string_view upper_line);

}  // namespace gw
