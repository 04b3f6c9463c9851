#include "core/comma_text.h"

#include <utility>

namespace gw {
namespace {

constexpr char kQuote = '"';

bool IsBlank(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

bool EndsPlainItem(char c) {
  return static_cast<unsigned char>(c) <= 32 || c == ',';
}

bool NeedsQuotes(std::string_view text) {
  for (char c : text)
    if (EndsPlainItem(c) || c == kQuote) return true;
  return false;
}

void AppendItem(std::string& line, std::string_view text) {
  if (!NeedsQuotes(text)) {
    line += text;
    return;
  }
  line += kQuote;
  for (char c : text) {
    if (c == kQuote) line += kQuote;
    line += c;
  }
  line += kQuote;
}

void SkipBlanks(std::string_view line, size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
}

// The quoted item whose opening quote stands at pos; pos moves behind its
// closing quote, or to the end of the line when there is none.
std::string ReadQuoted(std::string_view line, size_t& pos) {
  std::string item;
  ++pos;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c != kQuote) {
      item += c;
    } else if (pos < line.size() && line[pos] == kQuote) {
      item += kQuote;
      ++pos;
    } else {
      break;
    }
  }
  return item;
}

std::string ReadPlain(std::string_view line, size_t& pos) {
  const size_t begin = pos;
  while (pos < line.size() && !EndsPlainItem(line[pos])) ++pos;
  return std::string(line.substr(begin, pos - begin));
}

}  // namespace

std::string WriteCommaText(const BoardRow& cells) {
  std::string line;
  for (size_t column = 0; column < cells.size(); ++column) {
    if (column > 0) line += ',';
    AppendItem(line, cells[column]);
  }
  return line;
}

BoardRow ReadCommaText(std::string_view line) {
  line = line.substr(0, line.find('\0'));
  BoardRow cells{};
  size_t pos = 0;
  SkipBlanks(line, pos);
  // A line that ends in a comma has no item behind that comma, so a row of
  // fourteen commas gives fourteen items and leaves the last cell empty.
  for (size_t filled = 0; pos < line.size() && filled < cells.size(); ++filled) {
    std::string item = line[pos] == kQuote ? ReadQuoted(line, pos) : ReadPlain(line, pos);
    // An empty item still takes its cell, so the items behind it keep their columns.
    cells[filled] = item.empty() ? std::string(" ") : std::move(item);
    SkipBlanks(line, pos);
    if (pos < line.size() && line[pos] == ',') {
      ++pos;
      SkipBlanks(line, pos);
    }
  }
  return cells;
}

}  // namespace gw
