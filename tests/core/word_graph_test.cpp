/*
 * Checks WordGraph, which stores words as a flat array of arcs. A node is a run of arcs ending
 * with one marked ArcIsLast. Each arc holds a letter index, an end-of-word flag and its child
 * node's index, with 0 meaning no node. Spelled walks the array depth-first to recover the words,
 * and the tests compare them with the input and check Contains, node sharing and FindArc.
 */
#include "core/word_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace gw {
namespace {

// Every word the graph spells, in graph order.
std::vector<std::string> Spelled(const WordGraph& graph) {
  std::vector<std::string> words;
  std::string prefix;
  std::function<void(std::uint32_t)> walk = [&](std::uint32_t node) {
    // node is tested only to stop at 0, the child of an arc with nothing after it. Letters come
    // out in arc order, which the expected lists show as alphabetical.
    for (std::uint32_t i = node; node != 0; ++i) {
      const Arc arc = graph.ArcAt(i);
      prefix.push_back(static_cast<char>('A' + ArcLetter(arc)));
      if (ArcEndsWord(arc)) words.push_back(prefix);
      walk(ArcChild(arc));
      prefix.pop_back();
      if (ArcIsLast(arc)) break;
    }
  };
  walk(graph.Root());
  return words;
}

TEST(WordGraph, HoldsExactlyTheWords) {
  // The duplicate CAT collapses to one word, the 15-letter word is kept, and the words come back
  // sorted.
  const WordGraph graph =
      WordGraph::Build({"CATS", "CAT", "AT", "CAT", "ZZZ", "BATS", "ABCDEFGHIJKLMNO"});
  EXPECT_EQ(Spelled(graph),
            (std::vector<std::string>{"ABCDEFGHIJKLMNO", "AT", "BATS", "CAT", "CATS", "ZZZ"}));
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {{"CAT", true}, {"CATS", true}, {"AT", true},
                        {"CA", false}, {"BAT", false}, {"C", false},
                        {"", false},   {"cat", false}, {"CATSS", false}};
  for (const Case& c : cases) EXPECT_EQ(graph.Contains(c.text), c.found) << c.text;
}

TEST(WordGraph, TakesOnlyTwoToFifteenLettersFromTheDictionary) {
  // FromDictionary upper-cases each entry and keeps only 2 to 15 letters A to Z. "cat" and "Ab"
  // become CAT and AB, while "A", the 16-letter entry, "AB C", "IT " and "\xC4T" are dropped.
  const Dictionary dict(
      {"cat", "A", "Ab", "AB C", "ABCDEFGHIJKLMNOP", "abcdefghijklmno", "\xC4T", "IT ", "QI"});
  EXPECT_EQ(Spelled(WordGraph::FromDictionary(dict)),
            (std::vector<std::string>{"AB", "ABCDEFGHIJKLMNO", "CAT", "QI"}));
}

TEST(WordGraph, SharesEqualEndings) {
  // BAT(S) and CAT(S) differ only in the first letter: the root's two arcs
  // lead to one node A, then T, then S; plus the unused arc 0.
  const WordGraph graph = WordGraph::Build({"BAT", "BATS", "CAT", "CATS"});
  EXPECT_EQ(graph.Arcs().size(), 6u);
}

TEST(WordGraph, EmptyWithoutWords) {
  const WordGraph graph = WordGraph::Build({"A", "TOOLONGTOBEAWORD"});
  EXPECT_EQ(graph.Root(), 0u);
  EXPECT_FALSE(graph.Contains("A"));
  EXPECT_TRUE(Spelled(graph).empty());
}

TEST(WordGraph, ShippedDictionaryRoundTrips) {
  // The expected list applies the same filter by hand, then sorts it and removes duplicates to
  // match the order Spelled returns.
  const std::optional<Dictionary> dict = Dictionary::Load(GRIDWRIGHT_SOURCE_DIR "/data/twx.txt");
  ASSERT_TRUE(dict);
  std::vector<std::string> expected;
  for (const std::string& line : dict->List())
    if (IsGraphWord(UpperCase(line))) expected.push_back(UpperCase(line));
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(Spelled(WordGraph::FromDictionary(*dict)), expected);
}

// The letter set kept for a node is what its arcs hold, and FindArc finds
// each arc (and nothing for the other letters) through it.
TEST(WordGraph, EachNodeKnowsItsLetters) {
  const std::optional<Dictionary> dict = Dictionary::Load(GRIDWRIGHT_SOURCE_DIR "/data/twx.txt");
  ASSERT_TRUE(dict);
  for (const WordGraph& graph : {WordGraph::Build({"CATS", "CAT", "AT", "ZZZ", "BATS", "ZA"}),
                                 WordGraph::FromDictionary(*dict)}) {
    std::size_t nodes = 0;
    std::size_t faults = 0;
    // Arc 0 is unused, so nodes start at 1. Each pass reads one node up to its last arc, and the
    // next node begins right after it. NodeLetters holds one bit per letter index, so arcs for C
    // and T set bits 2 and 19.
    for (std::uint32_t node = 1; node < graph.Arcs().size(); ++nodes) {
      std::uint32_t letters = 0;
      std::uint32_t i = node;
      for (;; ++i) {
        const Arc arc = graph.ArcAt(i);
        letters |= 1u << ArcLetter(arc);
        if (graph.FindArc(node, ArcLetter(arc)) != arc) ++faults;
        if (ArcIsLast(arc)) break;
      }
      if (graph.NodeLetters()[node] != letters) ++faults;
      for (int letter = 0; letter < 26; ++letter)
        if (((letters >> letter) & 1u) == 0 && graph.FindArc(node, letter) != 0) ++faults;
      node = i + 1;
    }
    EXPECT_GT(nodes, 0u);
    EXPECT_EQ(faults, 0u) << nodes << " nodes";
  }
  // Node 0 has no arcs, so FindArc finds nothing there.
  EXPECT_EQ(WordGraph::Build({"AT"}).FindArc(0, 0), 0u);
}

}  // namespace
}  // namespace gw
