/*
 * Tests PrintRows and BoardJson directly. Print builds a Context that writes into string streams,
 * runs PrintRows and returns the code together with both streams' text.
 */
#include "cli/output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gw::cli {
namespace {

struct Printed {
  int code;
  std::string out, err;
};

Printed Print(bool json, std::optional<std::string> sort, std::vector<ResultRow> rows) {
  std::ostringstream out, err;
  Context ctx({}, "", json, std::move(sort), out, err);
  const int code = PrintRows(ctx, std::move(rows), "Found: 2 words...");
  return {code, out.str(), err.str()};
}

// In text form each row prints word, points, length and the image's number. The expected output
// shows kWholeRack as 2 and kWord as 3.
const std::vector<ResultRow> kRows = {{"Aa", 1, 2, RowImage::kWholeRack},
                                      {"QI", 11, 2, RowImage::kWord}};

TEST(CliOutput, TextRowsAndStatus) {
  const Printed p = Print(false, std::nullopt, kRows);
  EXPECT_EQ(p.out, "Aa\t1\t2\t2\nQI\t11\t2\t3\n");
  EXPECT_EQ(p.err, "Found: 2 words...\n");
}

TEST(CliOutput, SortFollowsHeaderClicks) {
  const struct {
    std::string sort;
    std::string first;
  } cases[] = {{"points", "QI"}, {"points:asc", "Aa"}, {"word", "QI"}, {"word:asc", "Aa"}};
  for (const auto& c : cases)
    EXPECT_EQ(Print(false, c.sort, kRows).out.substr(0, 2), c.first) << c.sort;
  EXPECT_EQ(Print(false, std::string("score"), kRows).code, kUsage);
  EXPECT_EQ(Print(false, std::string("word:up"), kRows).code, kUsage);
}

TEST(CliOutput, JsonDocument) {
  const Printed p = Print(true, std::nullopt, {{"A\"\xE9\n", 1, 4, RowImage::kWord}});
  EXPECT_EQ(p.out,
            "{\"status\": \"Found: 2 words...\", \"rows\": [{\"word\": \"A\\\"\xC3\xA9\\u000a\", "
            "\"points\": 1, \"length\": 4, \"image\": 3}]}\n");
}

TEST(CliOutput, BoardJson) {
  BoardModel board;
  board.SetCell(0, 0, "Q");
  const std::string json = BoardJson(board);
  EXPECT_EQ(json.rfind("{\"cells\": [[\"Q\", \"\", ", 0), 0u);
  // 16 opening brackets: one for the outer cells array and one for each of the 15 rows.
  EXPECT_EQ(std::count(json.begin(), json.end(), '['), 16);
}

}  // namespace
}  // namespace gw::cli
