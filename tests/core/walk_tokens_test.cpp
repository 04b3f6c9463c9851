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

}  // namespace
}  // namespace gw
