// The move search against the reference enumerator, on boards from random
// games played with the search itself.
#include "core/move_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>

#include "core/dictionary.h"
#include "core/full_rack_plays.h"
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

// The seven-tile plays the look-ups list must be exactly those of the full
// list; a rack of fewer tiles or with two blanks gets none.
void ExpectFullRackPlays(const WordGraph& graph, const BoardTiles& tiles, const RackTiles& rack,
                         const std::vector<Move>& moves) {
  const std::array<MoveSquares, 2> squares = {PrepareSquares(graph, tiles, Direction::kAcross),
                                              PrepareSquares(graph, tiles, Direction::kDown)};
  FullRackWords words(graph.Anagrams(), rack);
  std::vector<Move> plays = FindFullRackPlays(squares, rack, words);
  SortMoves(plays);
  std::vector<Move> expected;
  if (FullRackPlaysListed(rack))
    std::copy_if(moves.begin(), moves.end(), std::back_inserter(expected),
                 [](const Move& m) { return m.tile_count == kRackCapacity; });
  EXPECT_EQ(AsReference(plays), AsReference(expected)) << "rack " << rack.tiles;
}

// Random racks over the letters.
std::function<RackTiles(std::mt19937&)> Letters(const std::string& letters) {
  return [letters](std::mt19937& random) { return RandomRack(random, letters); };
}

// Plays random games; at every turn the search must list exactly the
// reference's moves, in the list order, and its top lists must be the list's
// beginnings.
using RackMaker = std::function<RackTiles(std::mt19937&)>;
void PlayAndCompare(const std::vector<std::string>& words, const RackMaker& make_rack,
                    unsigned seed, int turns) {
  const WordGraph graph = WordGraph::Build(words);
  MoveReference reference(words);
  std::mt19937 random(seed);
  BoardModel board;
  for (int turn = 0; turn < turns; ++turn) {
    const RackTiles rack = make_rack(random);
    const BoardTiles tiles = *ReadBoardTiles(board).tiles;
    const std::vector<Move> moves = FindMoves(graph, tiles, rack);
    std::vector<ReferenceMove> expected = reference.All(board, rack);
    std::sort(expected.begin(), expected.end(), ListedBefore);
    ASSERT_EQ(AsReference(moves), expected)
        << "seed " << seed << " turn " << turn << " rack " << rack.tiles;
    ExpectFullRackPlays(graph, tiles, rack, moves);
    for (std::size_t count : {1u, 4u, 10u, 25u}) {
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
    PlayAndCompare(SmallWords(seed), Letters("AEILNRSTQZ"), seed, 14);
}

// Racks of seven letters of a long word, at times one of them a blank, so
// that plays of all seven tiles turn up at most turns.
TEST(MoveGenerator, AgreesWithTheReferenceWhenRacksHoldLongWords) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const std::vector<std::string> words = SmallWords(seed + 100);
    std::vector<std::string> long_words;
    std::copy_if(words.begin(), words.end(), std::back_inserter(long_words),
                 [](const std::string& w) { return w.size() >= kRackCapacity; });
    const RackMaker make_rack = [&long_words](std::mt19937& random) {
      std::string word = long_words[random() % long_words.size()];
      std::shuffle(word.begin(), word.end(), random);
      word.resize(kRackCapacity);
      if (random() % 3 == 0) word[random() % word.size()] = '#';
      return *ReadRack(word);
    };
    PlayAndCompare(words, make_rack, seed, 12);
  }
}

TEST(MoveGenerator, AgreesWithTheReferenceOnTheShippedDictionary) {
  const std::optional<Dictionary> dict = Dictionary::Load(GRIDWRIGHT_SOURCE_DIR "/data/twx.txt");
  ASSERT_TRUE(dict);
  std::vector<std::string> words;
  for (const std::string& line : dict->List()) words.push_back(UpperCase(line));
  PlayAndCompare(words, Letters("AAEEIIOUNRSTLDGBCMPFHVWYKJXQZ"), 7, 8);
  PlayAndCompare(words, Letters("AAEEIIOUNRSTLDGBCMPFHVWYKJXQZ"), 8, 8);
}

}  // namespace
}  // namespace gw
