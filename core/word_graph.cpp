#include "core/word_graph.h"

#include <algorithm>
#include <array>

#include "core/text_scan.h"

namespace gw {
namespace {

constexpr std::size_t kMaxWordLength = 15;
constexpr Arc kEndsWord = 0x20u;
constexpr Arc kLast = 0x40u;

Arc MakeArc(int letter, bool ends_word, std::uint32_t child) {
  return static_cast<Arc>(letter) | (ends_word ? kEndsWord : 0u) | (child << 7);
}

// A node still being built: its arcs without the last-sibling mark. The last
// arc's child is filled in when the node below it is registered.
struct OpenNode {
  std::array<Arc, 26> arcs{};
  int count = 0;
};

// Builds the flat arc array by incremental minimisation over sorted words:
// when a word leaves a branch of the previous word, the nodes of that branch
// are final and each is replaced by an equal node already stored, if any.
// Two final nodes are equal exactly when their arc runs are equal, since their
// children are already unique.
class GraphBuilder {
 public:
  GraphBuilder() {
    arcs_.push_back(0);  // index 0 stands for "no node"
    table_.assign(1u << 16, 0);
  }

  void Add(std::string_view word) {
    const std::size_t common = CommonPrefix(word);
    Close(common);
    for (std::size_t i = common; i < word.size(); ++i) {
      OpenNode& node = path_[i];
      node.arcs[static_cast<std::size_t>(node.count++)] =
          MakeArc(word[i] - 'A', i + 1 == word.size(), 0);
      path_[i + 1].count = 0;
    }
    previous_.assign(word);
  }

  // Registers what is left and returns the arcs and the root.
  std::vector<Arc> Finish(std::uint32_t& root) {
    Close(0);
    root = Register(path_[0]);
    arcs_.shrink_to_fit();
    return std::move(arcs_);
  }

 private:
  std::size_t CommonPrefix(std::string_view word) const {
    const std::size_t limit = std::min(word.size(), previous_.size());
    std::size_t i = 0;
    while (i < limit && word[i] == previous_[i]) ++i;
    return i;
  }

  // Makes final every open node deeper than depth.
  void Close(std::size_t depth) {
    for (std::size_t d = previous_.size(); d > depth; --d) {
      const std::uint32_t child = Register(path_[d]);
      OpenNode& parent = path_[d - 1];
      parent.arcs[static_cast<std::size_t>(parent.count - 1)] |= child << 7;
    }
  }

  static std::uint64_t Hash(const Arc* arcs, int count) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < count; ++i) h = (h ^ arcs[i]) * 0x100000001B3ull;
    return h ^ (h >> 29);
  }

  bool SameAt(std::uint32_t start, const Arc* arcs, int count) const {
    for (int i = 0; i < count; ++i)
      if (arcs_[start + static_cast<std::uint32_t>(i)] != arcs[i]) return false;
    return true;
  }

  std::uint32_t Register(OpenNode& node) {
    if (node.count == 0) return 0;
    node.arcs[static_cast<std::size_t>(node.count - 1)] |= kLast;
    const Arc* arcs = node.arcs.data();
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = Hash(arcs, node.count) & mask;
    while (table_[slot] != 0) {
      if (SameAt(table_[slot], arcs, node.count)) return table_[slot];
      slot = (slot + 1) & mask;
    }
    const auto start = static_cast<std::uint32_t>(arcs_.size());
    arcs_.insert(arcs_.end(), arcs, arcs + node.count);
    table_[slot] = start;
    if (++stored_ * 2 > table_.size()) Grow();
    return start;
  }

  std::size_t NodeLength(std::uint32_t start) const {
    std::size_t n = 1;
    while (!ArcIsLast(arcs_[start + n - 1])) ++n;
    return n;
  }

  void Grow() {
    std::vector<std::uint32_t> old = std::move(table_);
    table_.assign(old.size() * 2, 0);
    const std::size_t mask = table_.size() - 1;
    for (std::uint32_t start : old) {
      if (start == 0) continue;
      const auto count = static_cast<int>(NodeLength(start));
      std::size_t slot = Hash(&arcs_[start], count) & mask;
      while (table_[slot] != 0) slot = (slot + 1) & mask;
      table_[slot] = start;
    }
  }

  std::vector<Arc> arcs_;
  std::vector<std::uint32_t> table_;  // open addressing over node starts
  std::size_t stored_ = 0;
  std::array<OpenNode, kMaxWordLength + 1> path_{};
  std::string previous_;
};

// The letters of each node, stored at its first arc. Nodes lie one after
// another from index 1, each ending with its last-marked arc.
std::vector<std::uint32_t> NodeLetterSets(const std::vector<Arc>& arcs) {
  std::vector<std::uint32_t> letters(arcs.size(), 0);
  std::size_t node = 1;
  for (std::size_t i = 1; i < arcs.size(); ++i) {
    letters[node] |= 1u << ArcLetter(arcs[i]);
    if (ArcIsLast(arcs[i])) node = i + 1;
  }
  return letters;
}

}  // namespace

bool IsGraphWord(std::string_view upper_line) {
  if (upper_line.size() < 2 || upper_line.size() > kMaxWordLength) return false;
  return std::all_of(upper_line.begin(), upper_line.end(),
                     [](char c) { return c >= 'A' && c <= 'Z'; });
}

WordGraph WordGraph::Build(std::vector<std::string> words) {
  std::erase_if(words, [](const std::string& w) { return !IsGraphWord(w); });
  if (!std::is_sorted(words.begin(), words.end())) std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  GraphBuilder builder;
  for (const std::string& word : words) builder.Add(word);
  WordGraph graph;
  graph.arcs_ = builder.Finish(graph.root_);
  graph.node_letters_ = NodeLetterSets(graph.arcs_);
  graph.anagrams_ = AnagramIndex::Build(words);
  return graph;
}

WordGraph WordGraph::FromDictionary(const Dictionary& dictionary) {
  std::vector<std::string> words;
  words.reserve(dictionary.List().size());
  for (const std::string& line : dictionary.List()) {
    if (line.size() < 2 || line.size() > kMaxWordLength) continue;
    words.push_back(UpperCase(line));
  }
  return Build(std::move(words));
}

bool WordGraph::Contains(std::string_view word) const {
  if (!IsGraphWord(word)) return false;
  std::uint32_t node = root_;
  Arc arc = 0;
  for (char c : word) {
    arc = FindArc(node, c - 'A');
    if (arc == 0) return false;
    node = ArcChild(arc);
  }
  return ArcEndsWord(arc);
}

}  // namespace gw
