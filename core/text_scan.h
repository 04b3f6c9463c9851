#pragma once
// Text scanning primitives: the small, fast operations on 8-bit texts that the
// dictionary walk, the searches and the web-page import are built from.
//
// Positions are 1-based; 0 means "not found" or "nothing left". Unusable
// input (empty text, position out of range, empty delimiters...) is answered
// with 0, an empty text or an unchanged text, never with an error. Every
// function keeps its working state local, so all of them are re-entrant.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// Position of the first ch at or after start; 0 when there is none or start is out of range.
int FindCharFrom(std::string_view text, char ch, int start);

// How many ch stand at or after start; 0 when start is out of range.
int CountCharFrom(std::string_view text, char ch, int start);

// Deletes up to count characters at pos (a negative count: to the end), moves the
// rest left and pads with spaces so the length stays. Returns length minus the
// number deleted; the length when nothing is deleted; 0 for an empty text.
int DeleteAndPad(std::string& text, int pos, int count);

// Overwrites every character from pos to the end with ch; nothing when pos is out of range.
void FillFrom(std::string& text, int pos, char ch);

// Position of the first member of set at or after start that lies outside every
// double-quoted stretch (the quote state starts outside at start). 0 when there is
// none, when text or set is empty, set is longer than 256, or start is out of range.
int FindAnyCharFrom(std::string_view text, std::string_view set, int start);

// Where the next token lies: 1-based start and length. Same rules as NextToken.
struct TokenSpan {
  int start = 0;
  int length = 0;
};
TokenSpan NextTokenSpan(std::string_view text, std::string_view delims, int& cursor);

// NextTokenSpan with the delimiter set built once, for walks over many tokens.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view delims);
  TokenSpan Next(std::string_view text, int& cursor) const;

 private:
  // Position of the first character at or after i that is a delimiter or a quote; n if none.
  size_t NextSpecial(const unsigned char* bytes, size_t i, size_t n) const;

  static constexpr std::uint8_t kDelimiter = 1;
  static constexpr std::uint8_t kQuoteMark = 2;
  static constexpr size_t kMaxSpecials = 4;
  std::array<std::uint8_t, 256> kind_{};
  std::array<char, kMaxSpecials> specials_{};
  size_t special_count_ = 0;
  bool usable_;
};

// The next token of text after skipping delimiters; delimiters inside double quotes
// do not end a token. An empty result means the text is used up (cursor is then 0).
std::string NextToken(std::string_view text, std::string_view delims, int& cursor);

// Position of the first occurrence of sought at or after start, "?" in sought
// matching any one character; 0 when there is none or the arguments are unusable
// (sought longer than 256 or not fitting behind start).
int FindMasked(std::string_view text, std::string_view sought, int start);

// The text between the next start marker (from cursor) and the first end marker
// behind it. The cursor moves behind the end marker, or becomes 0 (with an empty
// result) when the cursor is below 1 or at/after the last position, a marker is
// empty, or a marker is not found.
std::string FetchBetween(std::string_view text, std::string_view start_marker,
                         std::string_view end_marker, int& cursor);

// Character tables of the wildcard operations.
namespace chartab {
constexpr std::array<unsigned char, 256> MakeCaseSwap() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) {
    t[static_cast<size_t>(c)] = static_cast<unsigned char>(c + 32);
    t[static_cast<size_t>(c + 32)] = static_cast<unsigned char>(c);
  }
  return t;
}
constexpr std::array<bool, 256> MakeLetterSet(bool with_digits) {
  std::array<bool, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c)
    t[static_cast<size_t>(c)] = t[static_cast<size_t>(c + 32)] = true;
  t[' '] = true;
  if (with_digits)
    for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = true;
  return t;
}
inline constexpr std::array<unsigned char, 256> kCaseSwap = MakeCaseSwap();
// A-Z, a-z and the space.
inline constexpr std::array<bool, 256> kLetters = MakeLetterSet(false);
// The letters, the space and 0-9.
inline constexpr std::array<bool, 256> kLettersDigits = MakeLetterSet(true);
}  // namespace chartab

// Whether WildMatch reads c as something other than itself.
constexpr bool IsWildChar(char c) {
  return c == '*' || c == '?' || c == '#' || c == '@' || c == '$' || c == '~';
}

// Whether some beginning of text matches pattern ("*" any run, "?" any one
// character, "#" a digit, "@" a letter, "$" a letter or digit, "~" anything but a
// letter, digit or space). False when either is empty.
bool WildMatch(std::string_view text, std::string_view pattern, bool ignore_case = false);

// Leftmost match of pattern in text from cursor on: returns how many characters
// the match covers and sets cursor to where it begins; 0 and cursor 0 when none.
// A negative cursor searches from its absolute value with case ignored.
int WildFind(std::string_view text, std::string_view pattern, int& cursor);

// The one home of letter case: a-z to A-Z and back, every other character as it is.
constexpr char UpperChar(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - ('a' - 'A')) : ch;
}
constexpr char LowerChar(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch;
}

// Turns a-z into A-Z and leaves every other character as it is.
std::string UpperCase(std::string_view text);

// Removes leading and trailing characters with codes 0 to 32.
std::string_view Trimmed(std::string_view text);

}  // namespace gw
