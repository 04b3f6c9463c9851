/*
 * Turns result rows and boards into text or JSON for the result stream. PrintRows first applies
 * any --sort through ParseSort and SortRows, then writes either tab-separated lines with the
 * status on the error stream, or one JSON document that holds both. PrintBoard writes either the
 * board's file bytes or its BoardJson document. JsonString quotes every text placed in the JSON
 * written here.
 */
#include "cli/output.h"

#include <cstdio>
#include <optional>
#include <ostream>

#include "core/board_file.h"
#include "core/result_sort.h"

namespace gw::cli {
namespace {

// The defaults give the word column in the order a first header click gives.
struct SortOrder {
  SortColumn column = SortColumn::kWord;
  int state = ClickedState(kAscending);  // the order of a first header click
};

std::optional<SortOrder> ParseSort(const std::string& text) {
  // The text before the first colon names the column and the text after it the order: "points"
  // keeps the first-click state, "points:desc" sorts descending, and "points:" or "Points" is
  // refused.
  const size_t colon = text.find(':');
  const std::string column = text.substr(0, colon);
  SortOrder out;
  if (column == "word")
    out.column = SortColumn::kWord;
  else if (column == "points")
    out.column = SortColumn::kPoints;
  else if (column == "length")
    out.column = SortColumn::kLength;
  else
    return std::nullopt;
  if (colon == std::string::npos) return out;
  const std::string order = text.substr(colon + 1);
  if (order == "asc")
    out.state = kAscending;
  else if (order == "desc")
    out.state = kDescending;
  else
    return std::nullopt;
  return out;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      out += escaped;
    } else if (code >= 0x80) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

int PrintRows(Context& ctx, std::vector<ResultRow> rows, const std::string& status) {
  // --sort is checked before anything is written, so a bad value leaves the result stream empty.
  if (ctx.sort) {
    const std::optional<SortOrder> order_asked = ParseSort(*ctx.sort);
    if (!order_asked)
      return UsageError(ctx, "--sort takes word, points or length, optionally with :asc or :desc");
    SortRows(rows, order_asked->column, order_asked->state);
  }
  // In JSON the status lives inside the document, and nothing goes to the error stream.
  if (ctx.json) {
    ctx.out << "{\"status\": " << JsonString(status) << ", \"rows\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
      const ResultRow& row = rows[i];
      ctx.out << (i == 0 ? "" : ", ") << "{\"word\": " << JsonString(row.word)
              << ", \"points\": " << row.points << ", \"length\": " << row.length
              << ", \"image\": " << ImageIndex(row.image) << "}";
    }
    ctx.out << "]}\n";
    return kDone;
  }
  std::string text;
  for (const ResultRow& row : rows)
    text += row.word + '\t' + std::to_string(row.points) + '\t' + std::to_string(row.length) +
            '\t' + std::to_string(ImageIndex(row.image)) + '\n';
  ctx.out << text;
  // An empty status writes no line.
  if (!status.empty()) ctx.err << status << "\n";
  return kDone;
}

// Rows are the outer array, so the document reads cells[row][column].
std::string BoardJson(const BoardModel& board) {
  std::string out = "{\"cells\": [";
  for (int row = 0; row < kBoardSize; ++row) {
    out += row == 0 ? "[" : ", [";
    for (int column = 0; column < kBoardSize; ++column)
      out += (column == 0 ? "" : ", ") + JsonString(board.Cell(column, row));
    out += "]";
  }
  return out + "]}\n";
}

void PrintBoard(Context& ctx, const BoardModel& board) {
  if (ctx.json)
    ctx.out << BoardJson(board);
  else
    ctx.out << BoardFileBytes(board);
}

}  // namespace gw::cli
