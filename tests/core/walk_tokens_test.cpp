#include "core/walk_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_scan.h"

namespace gw {
namespace {

using Tokens = std::vector<std::string>;

Tokens BlockTokens(std::string_view text) {
  Tokens tokens;
  ForEachWalkToken(text, [&](std::string_view token) {
    tokens.emplace_back(token);
    return true;
  });
  return tokens;
}

// The walk's tokens as NextToken reads them one at a time.
Tokens OneByOne(std::string_view text) {
  Tokens tokens;
  int cursor = 1;
  for (std::string token; !(token = NextToken(text, kWalkDelimiters, cursor)).empty();)
    tokens.push_back(token);
  return tokens;
}

// Cases placed across the 64-character block edges: a filler of n characters
// moves them onto and around each edge.
TEST(WalkTokens, AgreeWithNextTokenAroundBlockEdges) {
  const std::string cases[] = {
      "CAT\r\nDOG\r\n",
      "\r\n  \nAA\n\n",
      "A\"B\nC D\"E F\nG",       // a quoted stretch keeps its delimiters
      "A\"B C\nD",               // an open quote runs to the end
      "\"\"A B\"\"\" C\"D E",    // quotes next to each other
      "A\tB\x01\xff C",          // tabs, control and high characters are word characters
      std::string("A\0B C", 5),  // so is a NUL
      "\"",
      " ",
      "",
  };
  for (const std::string& text : cases)
    for (size_t filler = 0; filler <= 130; ++filler)
      for (const char fill : {'x', ' ', '"'}) {
        const std::string shifted = std::string(filler, fill) + text;
        ASSERT_EQ(BlockTokens(shifted), OneByOne(shifted)) << filler << " " << fill << text;
      }
}

TEST(WalkTokens, AgreeWithNextTokenOnRandomTexts) {
  const std::string alphabet = std::string("AB \r\n\"\t", 7) + '\0';
  unsigned seed = 7;
  auto next = [&](unsigned range) {
    return seed = seed * 1103515245u + 12345u, (seed >> 16) % range;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text(next(300), 'A');
    // Mostly letters, so that tokens run across block edges too.
    for (char& c : text)
      if (next(3) == 0) c = alphabet[next(static_cast<unsigned>(alphabet.size()))];
    ASSERT_EQ(BlockTokens(text), OneByOne(text)) << text;
  }
}

TEST(WalkTokens, StopsWhenTakeSaysSo) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "WORD\r\n";
  int seen = 0;
  EXPECT_FALSE(ForEachWalkToken(text, [&](std::string_view) { return ++seen < 70; }));
  EXPECT_EQ(seen, 70);
  // The last token, ending with the text at a block edge, can stop it too.
  const std::string whole(128, 'A');
  EXPECT_FALSE(ForEachWalkToken(whole, [](std::string_view) { return false; }));
  EXPECT_TRUE(ForEachWalkToken(whole, [](std::string_view) { return true; }));
}

Tokens ShapedTokens(std::string_view text, const TokenShape& shape) {
  Tokens tokens;
  ForEachShapedToken(
      text, shape,
      [&](std::string_view token) {
        tokens.emplace_back(token);
        return true;
      },
      [] { return true; });
  return tokens;
}

// The walk's tokens that have the shape, picked one by one.
Tokens TokensOfShape(std::string_view text, const TokenShape& shape) {
  Tokens tokens;
  for (const std::string& token : BlockTokens(text)) {
    bool fits = token.size() == shape.length;
    for (size_t i = 0; i < shape.letter_count && fits; ++i)
      fits = token[shape.places[i]] == shape.letters[i];
    if (fits) tokens.push_back(token);
  }
  return tokens;
}

TokenShape ShapeOf(size_t length, std::vector<std::pair<size_t, char>> letters) {
  TokenShape shape;
  shape.length = length;
  for (const auto& [place, letter] : letters) {
    shape.places[shape.letter_count] = place;
    shape.letters[shape.letter_count++] = letter;
  }
  return shape;
}

// Tokens of the sought shape and near misses (one character short or long, a
// letter out of place, a delimiter or quote inside), placed across block edges.
TEST(ShapedTokens, AgreeWithTheWalkAroundBlockEdges) {
  const std::pair<std::string, TokenShape> cases[] = {
      {"CAT\r\nCUT\r\nCART\r\nCA\r\nACT\r\nC T\r\n", ShapeOf(3, {{0, 'C'}, {2, 'T'}})},
      {"CAT\r\nCUT\r\nCART\r\n\"C T\"\r\nC\"T\r\n", ShapeOf(3, {})},
      {"\"A B\"\r\nA\"\"B\r\n\"\"\"\"\r\nAB\n", ShapeOf(4, {{1, ' '}})},
      {"XY\"Z\nQ\" W\nXYZ", ShapeOf(3, {{0, 'X'}, {1, 'Y'}, {2, 'Z'}})},
      {"ONE\nTWO\nSIX", ShapeOf(3, {{2, 'X'}})},  // the last token ends with the text
      {std::string("A\0B C\0", 7), ShapeOf(3, {{1, '\0'}})},
      {std::string(63, 'L') + "\n" + std::string(64, 'L') + "\n" + std::string(62, 'L'),
       ShapeOf(63, {{62, 'L'}, {0, 'L'}})},
      {"", ShapeOf(1, {})},
  };
  for (const auto& [text, shape] : cases)
    for (size_t filler = 0; filler <= 130; ++filler)
      for (const char fill : {'x', ' ', '"'}) {
        for (const std::string& shifted :
             {std::string(filler, fill) + text, text + std::string(filler, fill)})
          ASSERT_EQ(ShapedTokens(shifted, shape), TokensOfShape(shifted, shape))
              << filler << " " << fill << text;
      }
}

TEST(ShapedTokens, AgreeWithTheWalkOnRandomTexts) {
  const std::string alphabet = std::string("AB \r\n\"\t", 7) + '\0';
  unsigned seed = 11;
  auto next = [&](unsigned range) {
    return seed = seed * 1103515245u + 12345u, (seed >> 16) % range;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text(next(400), 'A');
    for (char& c : text)
      if (next(3) == 0) c = alphabet[next(static_cast<unsigned>(alphabet.size()))];
    TokenShape shape;
    shape.length = 1 + next(8);
    shape.letter_count = next(4);
    for (size_t i = 0; i < shape.letter_count; ++i) {
      shape.places[i] = next(static_cast<unsigned>(shape.length));
      shape.letters[i] = next(2) == 0 ? 'A' : 'B';
    }
    ASSERT_EQ(ShapedTokens(text, shape), TokensOfShape(text, shape)) << text;
  }
}

TEST(ShapedTokens, AnEmptyViewHasNoTokens) {
  EXPECT_TRUE(ShapedTokens(std::string_view(), ShapeOf(1, {{0, 'A'}})).empty());
  EXPECT_TRUE(BlockTokens(std::string_view()).empty());
}

TEST(ShapedTokens, StopWhenTakeOrStepSaysSo) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "WORD\r\n";
  int taken = 0;
  EXPECT_FALSE(ForEachShapedToken(
      text, ShapeOf(4, {{0, 'W'}}), [&](std::string_view) { return ++taken < 70; },
      [] { return true; }));
  EXPECT_EQ(taken, 70);
  taken = 0;
  int steps = 0;
  EXPECT_FALSE(ForEachShapedToken(
      text, ShapeOf(4, {}),
      [&](std::string_view) {
        ++taken;
        return true;
      },
      [&] { return ++steps < 10; }));
  EXPECT_EQ(steps, 10);
  EXPECT_LE(taken, 10);
}

}  // namespace
}  // namespace gw
