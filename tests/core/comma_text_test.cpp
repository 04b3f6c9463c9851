#include "core/comma_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw {
namespace {

// A row whose first cells are given and whose other cells are empty.
BoardRow RowOf(const std::vector<std::string>& first) {
  BoardRow row{};
  for (size_t i = 0; i < first.size(); ++i) row[i] = first[i];
  return row;
}

const std::string kFourteenCommas(14, ',');

TEST(CommaText, Write) {
  const struct {
    BoardRow row;
    std::string line;
  } cases[] = {
      {RowOf({}), kFourteenCommas},
      {RowOf({"", "", "", "", "", "", "C", "A", "T"}), ",,,,,,C,A,T,,,,,,"},
      {RowOf({"a,b", "say \"hi\"", " ", "A B", "\t", "\x01"}),
       "\"a,b\",\"say \"\"hi\"\"\",\" \",\"A B\",\"\t\",\"\x01\"" + std::string(9, ',')},
      // Characters of 128 and above are not special.
      {RowOf({"\xE9", "x'y", "#"}), "\xE9,x'y,#" + std::string(12, ',')},
      {RowOf({std::string(1, '\0')}), "\"" + std::string(1, '\0') + "\"" + kFourteenCommas},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteCommaText(c.row), c.line) << c.line;
}

TEST(CommaText, Read) {
  const struct {
    std::string line;
    BoardRow row;
  } cases[] = {
      {"", RowOf({})},
      // The empty item behind the last comma is not read: cell 14 stays empty.
      {kFourteenCommas, RowOf(std::vector<std::string>(14, " "))},
      {",,,,,,C,A,T,,,,,,",
       RowOf({" ", " ", " ", " ", " ", " ", "C", "A", "T", " ", " ", " ", " ", " "})},
      {"A B", RowOf({"A", "B"})},
      {"  \tA , B", RowOf({"A", "B"})},
      {"A,,B", RowOf({"A", " ", "B"})},
      {"A,", RowOf({"A"})},
      {"A,\t\t,B", RowOf({"A", " ", "B"})},
      {"\"a,b\",\"say \"\"hi\"\"\"", RowOf({"a,b", "say \"hi\""})},
      {"\" \",X", RowOf({" ", "X"})},
      {"\"\",X", RowOf({" ", "X"})},
      {"\"A\"B", RowOf({"A", "B"})},
      // An unclosed quote takes the rest of the line, commas included.
      {"X,\"ab, c", RowOf({"X", "ab, c"})},
      {"\"", RowOf({" "})},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
       RowOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"})},
      {std::string("A,B\0,C", 6), RowOf({"A", "B"})},
      {"\xE9\xA0,q", RowOf({"\xE9\xA0", "q"})},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadCommaText(c.line), c.row) << c.line;
}

// Lines as a save writes them: once opened, a row is saved and read back unchanged.
TEST(CommaText, OpenedRowsSurviveSaveAndOpen) {
  const std::string lines[] = {
      kFourteenCommas,
      ",,,,,,C,A,T,,,,,,",
      ",,,,,,,,,,,,,,Q",
      "\"a,b\",\"say \"\"hi\"\"\",\"x\ty\",\"\",\"\x01\",\xE9" + std::string(9, ','),
  };
  for (const std::string& line : lines) {
    const BoardRow opened = ReadCommaText(line);
    EXPECT_EQ(ReadCommaText(WriteCommaText(opened)), opened) << line;
  }
  // Every cell holding text: the row itself comes back.
  BoardRow full;
  for (size_t i = 0; i < full.size(); ++i) full[i] = std::string(i, '"') + "," + std::to_string(i);
  EXPECT_EQ(ReadCommaText(WriteCommaText(full)), full);
}

}  // namespace
}  // namespace gw
