#include "core/dictionary_text.h"

#include <gtest/gtest.h>

#include "core/dictionary.h"
#include "core/file_reading.h"

namespace gw {
namespace {

std::vector<std::string> WalkedWords(std::string_view text) {
  std::vector<std::string> words;
  WalkTokens(text, [&](std::string_view word) { words.emplace_back(word); });
  return words;
}

TEST(DictionaryText, AgreesWithTheLoadedDictionary) {
  using namespace std::string_literals;
  const std::string inputs[] = {
      "",
      "CAT",
      "CAT\r\nDOG\r\n",
      "CAT\nDOG",
      "CAT\rDOG\r",
      "CAT\r\r\nDOG",  // CR CR LF: an empty line between
      "\r\n\n\r",
      "CAT DOG\n  EMU \t\n",
      "CAT\0DOG\n"s,  // a NUL ends the text
      "\0CAT"s,
      "AB\"C\nD\"E F\nG",  // a quoted stretch keeps its line end in the word
      "\"\r\nCAT\r\nDOG",  // a quote without a partner
  };
  for (const std::string& bytes : inputs) {
    const std::string joined = Dictionary::FromBytes(bytes).Text();
    EXPECT_EQ(DictionaryText(bytes), joined) << bytes;
    EXPECT_EQ(WalkedWords(WalkText(bytes)), WalkedWords(joined)) << bytes;
    std::string built;
    EXPECT_EQ(WalkedWords(WalkTextOf(bytes, built)), WalkedWords(joined)) << bytes;
  }
}

TEST(DictionaryText, LoadWalkTextOfTheShippedDictionary) {
  EXPECT_FALSE(LoadWalkText("/nonexistent/twx.txt"));
  const std::string path = GRIDWRIGHT_SOURCE_DIR "/data/twx.txt";
  const std::optional<std::string> text = LoadWalkText(path);
  const std::optional<Dictionary> dict = Dictionary::Load(path);
  ASSERT_TRUE(text && dict);
  EXPECT_EQ(WalkedWords(*text), WalkedWords(dict->Text()));
  // Mapped, the file's own bytes serve: nothing is built.
  const FileBytesRead mapped = MapRegularFile(path);
  ASSERT_TRUE(mapped.bytes);
  std::string built;
  const std::string_view view = WalkTextOf(mapped.bytes->View(), built);
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(WalkedWords(view), WalkedWords(dict->Text()));
}

}  // namespace
}  // namespace gw
