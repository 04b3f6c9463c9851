#include "core/left_parts.h"

#include <bit>

#include "core/move_squares.h"

namespace gw {
namespace {

class LeftPartLister {
 public:
  LeftPartLister(const WordGraph& graph, const RackTiles& rack, std::vector<LeftPart>& parts)
      : arcs_(graph.Arcs().data()),
        node_letters_(graph.NodeLetters().data()),
        counts_(rack.counts),
        max_length_(static_cast<int>(rack.tiles.size()) - 1),
        parts_(parts) {
    for (std::size_t letter = 0; letter < 26; ++letter)
      if (counts_[letter] > 0) rack_letters_ |= 1u << letter;
  }

  // Lists the part ending at node, then the parts that extend it.
  void Visit(std::uint32_t node) {
    const std::uint32_t letters = node_letters_[node];
    const std::uint32_t fits = letters & Usable();
    // No tile fits after it, so none fits after a longer part either.
    if (fits == 0) return;
    const std::size_t index = parts_.size();
    parts_.push_back(part_);
    parts_[index].node = node;
    parts_[index].anchor_letters = fits;
    if (part_.length < max_length_) {
      for (std::uint32_t rest = fits; rest != 0; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        const std::uint32_t child = ArcChild(arcs_[node + LettersBelow(letters, letter)]);
        if (child == 0) continue;
        const auto source = static_cast<std::size_t>(letter);
        if (counts_[source] > 0) VisitWith(child, source, static_cast<char>('A' + letter));
        if (counts_[kBlankIndex] > 0)
          VisitWith(child, kBlankIndex, static_cast<char>('a' + letter));
      }
    }
    parts_[index].subtree_end = static_cast<std::uint32_t>(parts_.size());
  }

 private:
  void VisitWith(std::uint32_t child, std::size_t source, char letter) {
    if (--counts_[source] == 0 && source != kBlankIndex) rack_letters_ &= ~(1u << source);
    part_.letters[part_.length++] = letter;
    Visit(child);
    --part_.length;
    if (counts_[source]++ == 0 && source != kBlankIndex) rack_letters_ |= 1u << source;
  }

  // The letters the tiles left can supply.
  std::uint32_t Usable() const { return counts_[kBlankIndex] > 0 ? kAllLetters26 : rack_letters_; }

  const Arc* arcs_;
  const std::uint32_t* node_letters_;
  std::array<int, 27> counts_;
  std::uint32_t rack_letters_ = 0;  // bit L: a tile L is left
  int max_length_;
  std::vector<LeftPart>& parts_;
  LeftPart part_;  // the letters of the part being visited
};

}  // namespace

std::vector<LeftPart> ListLeftParts(const WordGraph& graph, const RackTiles& rack) {
  std::vector<LeftPart> parts;
  if (graph.Root() == 0 || rack.tiles.empty()) return parts;
  LeftPartLister lister(graph, rack, parts);
  lister.Visit(graph.Root());
  return parts;
}

}  // namespace gw
