#include "core/word_graph.h"

#include <algorithm>
#include <array>

#include "core/text_scan.h"

namespace gw {
namespace {

constexpr std::size_t kMaxWordLength = 15;
// A GADDAG path holds a word's letters and at most one separator.
constexpr std::size_t kMaxPathLength = kMaxWordLength + 1;
constexpr Arc kEndsWord = 0x20u;
constexpr Arc kLast = 0x40u;

Arc MakeArc(int letter, bool ends_word, std::uint32_t child) {
  return static_cast<Arc>(letter) | (ends_word ? kEndsWord : 0u) | (child << 7);
}

// A node still being built: its arcs without the last-sibling mark. The last
// arc's child is filled in when the node below it is registered.
struct OpenNode {
  std::array<Arc, kGaddagSeparator + 1> arcs{};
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

  // Adds a path that sorts after every path added so far. Its last arc ends a
  // word when ends_word, and leads to last_child (a node of another graph) or,
  // with 0, to the nodes of the paths that extend it.
  void Add(std::string_view path, bool ends_word = true, std::uint32_t last_child = 0) {
    const std::size_t common = CommonPrefix(path);
    Close(common);
    for (std::size_t i = common; i < path.size(); ++i) {
      OpenNode& node = path_[i];
      const bool last = i + 1 == path.size();
      node.arcs[static_cast<std::size_t>(node.count++)] =
          MakeArc(path[i] - 'A', last && ends_word, last ? last_child : 0);
      path_[i + 1].count = 0;
    }
    previous_.assign(path);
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

  // A table entry: the node's hash in the high half, so that most other nodes
  // are told apart without reading their arcs, and its start in the low half.
  std::uint32_t Register(OpenNode& node) {
    if (node.count == 0) return 0;
    node.arcs[static_cast<std::size_t>(node.count - 1)] |= kLast;
    const Arc* arcs = node.arcs.data();
    const std::uint64_t hash = Hash(arcs, node.count);
    const std::uint64_t tag = hash >> 32 << 32;
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = hash & mask;
    while (table_[slot] != 0) {
      const std::uint64_t entry = table_[slot];
      const auto start = static_cast<std::uint32_t>(entry);
      if ((entry & ~0xFFFFFFFFull) == tag && SameAt(start, arcs, node.count)) return start;
      slot = (slot + 1) & mask;
    }
    const auto start = static_cast<std::uint32_t>(arcs_.size());
    arcs_.insert(arcs_.end(), arcs, arcs + node.count);
    table_[slot] = tag | start;
    if (++stored_ * 2 > table_.size()) Grow();
    return start;
  }

  // Doubles the table; an entry's slot follows from its start's arcs' hash.
  void Grow() {
    std::vector<std::uint64_t> old = std::move(table_);
    table_.assign(old.size() * 2, 0);
    const std::size_t mask = table_.size() - 1;
    for (const std::uint64_t entry : old) {
      if (entry == 0) continue;
      const auto start = static_cast<std::uint32_t>(entry);
      std::size_t slot = Hash(&arcs_[start], NodeLength(start)) & mask;
      while (table_[slot] != 0) slot = (slot + 1) & mask;
      table_[slot] = entry;
    }
  }

  int NodeLength(std::uint32_t start) const {
    int n = 1;
    while (!ArcIsLast(arcs_[start + static_cast<std::uint32_t>(n) - 1])) ++n;
    return n;
  }

  std::vector<Arc> arcs_;
  std::vector<std::uint64_t> table_;  // open addressing over stored nodes
  std::size_t stored_ = 0;
  std::array<OpenNode, kMaxPathLength + 1> path_{};
  std::string previous_;
};

// One path of the GADDAG's leftward part: a word's first `split` letters
// reversed, then the separator when letters follow them, packed one byte a
// letter (letter + 1, so that a path sorts before its extensions) into two
// big-endian numbers; with the word graph's node of what may follow.
struct PathKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::uint32_t follow = 0;
  auto operator<=>(const PathKey&) const = default;
};

PathKey PackPath(std::string_view word, std::size_t split, std::uint32_t follow) {
  std::array<std::uint8_t, kMaxPathLength> bytes{};
  std::size_t n = 0;
  for (std::size_t i = split; i > 0; --i)
    bytes[n++] = static_cast<std::uint8_t>(word[i - 1] - 'A' + 1);
  if (split < word.size()) bytes[n++] = kGaddagSeparator + 1;
  PathKey key;
  for (std::size_t i = 0; i < 8; ++i) key.high = key.high << 8 | bytes[i];
  for (std::size_t i = 8; i < kMaxPathLength; ++i) key.low = key.low << 8 | bytes[i];
  key.follow = split < word.size() ? follow : 0;
  return key;
}

// The path a key holds, as letters 'A'-'Z' and the separator's character.
std::string_view UnpackPath(const PathKey& key, std::array<char, kMaxPathLength>& text) {
  std::size_t n = 0;
  for (const std::uint64_t half : {key.high, key.low}) {
    for (int shift = 56; shift >= 0; shift -= 8) {
      const auto byte = static_cast<std::uint8_t>(half >> shift);
      if (byte == 0) return {text.data(), n};
      text[n++] = static_cast<char>('A' + byte - 1);
    }
  }
  return {text.data(), n};
}

Arc FindIn(const std::vector<Arc>& arcs, std::uint32_t node, int letter) {
  for (std::uint32_t i = node; node != 0; ++i) {
    const Arc arc = arcs[i];
    if (ArcLetter(arc) == letter) return arc;
    if (ArcLetter(arc) > letter || ArcIsLast(arc)) return 0;
  }
  return 0;
}

// The GADDAG's leftward part; each separator arc leads to the word graph's
// node of the letters that may follow, since what may follow a word's first
// letters is the same whichever way they were read. Paths are fed to the
// builder one first letter at a time, so only that letter's keys are held.
std::vector<Arc> BuildGaddag(const std::vector<std::string>& words, const std::vector<Arc>& dawg,
                             std::uint32_t dawg_root, std::uint32_t& root) {
  // Each path as its word's index and split, and the node after the split.
  struct PathRef {
    std::uint32_t word_split;
    std::uint32_t follow;
  };
  std::array<std::vector<PathRef>, 26> by_first;
  for (std::uint32_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index];
    std::uint32_t node = dawg_root;
    for (std::uint32_t split = 1; split <= word.size(); ++split) {
      const int letter = word[split - 1] - 'A';
      node = ArcChild(FindIn(dawg, node, letter));
      by_first[static_cast<std::size_t>(letter)].push_back({index << 4 | split, node});
    }
  }
  GraphBuilder builder;
  std::vector<PathKey> keys;
  std::array<char, kMaxPathLength> text{};
  for (std::vector<PathRef>& paths : by_first) {
    keys.clear();
    for (const PathRef& path : paths)
      keys.push_back(PackPath(words[path.word_split >> 4], path.word_split & 15u, path.follow));
    std::vector<PathRef>().swap(paths);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const PathKey& key : keys) builder.Add(UnpackPath(key, text), key.follow == 0, key.follow);
  }
  return builder.Finish(root);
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
  graph.gaddag_ = BuildGaddag(words, graph.arcs_, graph.root_, graph.gaddag_root_);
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

Arc WordGraph::FindArc(std::uint32_t node, int letter) const {
  if (node == 0) return 0;
  for (std::uint32_t i = node;; ++i) {
    const Arc arc = arcs_[i];
    if (ArcLetter(arc) == letter) return arc;
    if (ArcLetter(arc) > letter || ArcIsLast(arc)) return 0;
  }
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
