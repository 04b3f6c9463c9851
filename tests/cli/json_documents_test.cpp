// Every --json document is standard JSON: a general parser reads it back with
// the values and the key order the text output shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_test_support.h"

namespace gw::cli {
namespace {

using testing::RunCli;
using testing::TempFile;

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(CliJsonDocuments, ParseWithTheirKeysInOrder) {
  TempFile dict("twx.txt", "AT\nTA\nQI\n");
  const std::string board = std::string(GRIDWRIGHT_TEST_DATA) + "/yd_page.gam";
  const std::string page = std::string(GRIDWRIGHT_TEST_DATA) + "/yd_page.html";
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> keys;
    std::vector<std::string> row_keys;  // of the first element of the document's list
  } cases[] = {
      {{"rack", "ta"}, {"status", "rows"}, {"word", "points", "length", "image"}},
      {{"moves", board, "AT#", "--top", "3"},
       {"moves"},
       {"word", "points", "column", "row", "direction", "leave", "tiles"}},
      {{"score", "qi", "7,7", "across"}, {"word", "points"}, {}},
      {{"board", board}, {"cells"}, {}},
      {{"import", "yd", page}, {"cells"}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunCli(args, dict.path());
    ASSERT_EQ(r.code, kDone) << c.args.front() << r.err;
    const auto document = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(Keys(document), c.keys) << c.args.front();
    const auto& list =
        document.begin().value().is_array() ? document.begin().value() : document.back();
    if (!c.row_keys.empty()) {
      ASSERT_FALSE(list.empty()) << c.args.front();
      EXPECT_EQ(Keys(list.front()), c.row_keys) << c.args.front();
    }
  }
}

TEST(CliJsonDocuments, BytesOfAnyValueBecomeValidText) {
  // Board cells keep most bytes as they stand in the file: backslashes, quotes,
  // control bytes and bytes of 128 and above must still give a document a parser accepts.
  const std::string row0 = "\\,\x01,\xE9,x\"y";
  std::string bytes = row0 + std::string(11, ',') + "\r\n";
  for (int row = 1; row < 15; ++row) bytes += std::string(14, ',') + "\r\n";
  TempFile board("odd.gam", bytes);
  const auto r = RunCli({"--json", "board", board.path()});
  ASSERT_EQ(r.code, kDone) << r.err;
  const auto cells = nlohmann::json::parse(r.out).at("cells");
  ASSERT_EQ(cells.size(), 15u);
  EXPECT_EQ(cells[0][0], "\\");
  EXPECT_EQ(cells[0][2], "\xC3\xA9");  // the byte's code point, U+00E9
  EXPECT_EQ(cells[0][3], "x\"y");
}

}  // namespace
}  // namespace gw::cli
