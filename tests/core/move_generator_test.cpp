// The move search against the reference enumerator, on boards from random
// games played with the search itself.
#include "core/move_generator.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "core/dictionary.h"
#include "tests/core/move_reference.h"

namespace gw {
namespace {

using testing::MoveReference;
using testing::ReferenceMove;

ReferenceMove AsReference(const Move& move) {
  ReferenceMove out{std::string(move.Word()), move.points, move.column, move.row, move.down, ""};
  for (std::size_t i = 0; i < move.tile_count; ++i) {
    const PlacedTile& t = move.tiles[i];
    out.tiles += std::to_string(t.column) + "," + std::to_string(t.row) + "," + t.letter + ";";
  }
  return out;
}

// The list order, written independently of the search.
bool ListedBefore(const ReferenceMove& a, const ReferenceMove& b) {
  return std::tuple(-a.points, a.row, a.column, a.down, a.word) <
         std::tuple(-b.points, b.row, b.column, b.down, b.word);
}

std::vector<ReferenceMove> AsReference(const std::vector<Move>& moves) {
  std::vector<ReferenceMove> out;
  for (const Move& m : moves) out.push_back(AsReference(m));
  return out;
}

// Words over a few letters, so that random plays interlock into dense boards.
std::vector<std::string> SmallWords(unsigned seed) {
  const std::string letters = "AEILNRSTQZ";
  std::mt19937 random(seed);
  std::vector<std::string> words;
  for (int i = 0; i < 2500; ++i) {
    const std::size_t length = 2 + random() % (i % 5 == 0 ? 9 : 4);
    std::string word;
    for (std::size_t k = 0; k < length; ++k) word += letters[random() % letters.size()];
    words.push_back(word);
  }
  return words;
}

RackTiles RandomRack(std::mt19937& random, const std::string& letters) {
  std::string text;
  for (int i = 0; i < 7; ++i)
    text += random() % 9 == 0 && text.find('#') == std::string::npos
                ? '#'
                : letters[random() % letters.size()];
  return *ReadRack(text);
}

// Plays random games; at every turn the search must list exactly the
// reference's moves, in the list order, and its top lists must be the list's
// beginnings.
void PlayAndCompare(const std::vector<std::string>& words, const std::string& letters,
                    unsigned seed, int turns) {
  const WordGraph graph = WordGraph::Build(words);
  MoveReference reference(words);
  std::mt19937 random(seed);
  BoardModel board;
  for (int turn = 0; turn < turns; ++turn) {
    const RackTiles rack = RandomRack(random, letters);
    const BoardTiles tiles = *ReadBoardTiles(board).tiles;
    const std::vector<Move> moves = FindMoves(graph, tiles, rack);
    std::vector<ReferenceMove> expected = reference.All(board, rack);
    std::sort(expected.begin(), expected.end(), ListedBefore);
    ASSERT_EQ(AsReference(moves), expected)
        << "seed " << seed << " turn " << turn << " rack " << rack.tiles;
    for (std::size_t count : {1u, 4u, 10u}) {
      const std::vector<Move> top = FindTopMoves(graph, tiles, rack, count);
      const std::size_t n = std::min(count, moves.size());
      EXPECT_EQ(AsReference(top),
                AsReference({moves.begin(), moves.begin() + static_cast<long>(n)}))
          << "top " << count << " seed " << seed << " turn " << turn;
    }
    if (moves.empty()) continue;
    const Move& play = moves[random() % std::min<std::size_t>(moves.size(), 40)];
    for (std::size_t i = 0; i < play.tile_count; ++i)
      board.SetCell(play.tiles[i].column, play.tiles[i].row, std::string(1, play.tiles[i].letter));
  }
}

TEST(MoveGenerator, AgreesWithTheReferenceOnASmallDictionary) {
  for (unsigned seed = 1; seed <= 8; ++seed)
    PlayAndCompare(SmallWords(seed), "AEILNRSTQZ", seed, 14);
}

TEST(MoveGenerator, AgreesWithTheReferenceOnTheShippedDictionary) {
  const std::optional<Dictionary> dict = Dictionary::Load(GRIDWRIGHT_SOURCE_DIR "/data/twx.txt");
  ASSERT_TRUE(dict);
  std::vector<std::string> words;
  for (const std::string& line : dict->List()) words.push_back(UpperCase(line));
  PlayAndCompare(words, "AAEEIIOUNRSTLDGBCMPFHVWYKJXQZ", 7, 8);
  PlayAndCompare(words, "AAEEIIOUNRSTLDGBCMPFHVWYKJXQZ", 8, 8);
}

}  // namespace
}  // namespace gw
