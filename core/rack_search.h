#pragma once
// The rack search: every dictionary word that can be laid with the rack's tiles,
// or that holds every letter of the rack. The board plays no part; words are
// scored by letter values alone.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/event_pump.h"
#include "core/result_row.h"

namespace gw {

// What the rack test asks of a word. The window offers the first two.
enum class RackMode : int {
  kOutOfRack = 0,     // made of the rack's tiles
  kAllLetters = 1,    // holds every letter of the rack, as often as the rack does
  kAtLeastLimit = 2,  // as kOutOfRack, and at least length-limit long
  kAtMostLimit = 3,   // as kOutOfRack, and at most length-limit long
  kExactlyLimit = 4,  // as kOutOfRack, and exactly length-limit long
};

// The length limit the window passes; only modes 2-4 use it.
inline constexpr int kRackLengthLimit = 12;

// A blank tile in the rack.
inline constexpr char kBlank = '#';

// The rack test, prepared once for a whole search so that each word costs one
// pass over its letters and no allocation. Characters compare exactly: a
// lower-case rack letter matches no upper-case word letter.
//
// Out of the rack (modes 0, 2-4): each letter of the word takes one of the
// rack's own copies while any is left, else a blank; with no blank left the
// word fails. All letters (mode 1): the word must hold each rack character at
// least as often as the rack does; a rack character the word holds no copy of
// takes a blank, and each '#' of the rack, which no word holds, uses up its own
// blank, so blanks never make up for a missing rack letter.
//
// The test keeps working counts between calls: one object serves one search at a time.
class RackTest {
 public:
  RackTest(std::string_view rack, int length_limit, RackMode mode);

  // Whether the word passes. Any mode other than 0-4 passes nothing.
  bool Fits(std::string_view word) {
    // Out of the rack every letter takes a tile, so a word longer than the rack
    // never fits; that turns away most words of a walk before any call.
    if (mode_ != RackMode::kAllLetters && word.size() > rack_size_) return false;
    return FitsAnyLength(word);
  }

  // The word as the results list shows it, for a word that passes: out of the
  // rack, each letter a blank supplies (the copies past the rack's own, in word
  // order) in lower case, so it scores nothing; in mode 1 the word unchanged.
  std::string Listed(std::string_view word);

 private:
  static size_t Slot(char ch) { return static_cast<unsigned char>(ch); }
  bool FitsAnyLength(std::string_view word);
  bool PassesLengthRule(std::string_view word) const;
  bool FitsOutOfRack(std::string_view word);
  bool FitsAllLetters(std::string_view word);

  RackMode mode_;
  int length_limit_;
  int rack_length_;
  size_t rack_size_;
  int blanks_ = 0;
  // Out of the rack: the rack's own copies of each character, blanks apart.
  // All letters: zero between words, the word's counts during a test.
  std::array<int, 256> counts_{};
  // All letters: each distinct rack character with its count, blanks included.
  std::vector<std::pair<unsigned char, int>> sought_;
};

// Whether word passes the rack test of the given mode (see RackTest).
bool WordFitsRack(std::string_view word, std::string_view rack, int length_limit, RackMode mode);

// Every word of the dictionary walk over dictionary_text that passes the rack
// test, in dictionary order, as RackTest::Listed writes it, until more than
// max_words are found. The pump gets a turn about every 10 ms; when it asks to
// stop, the words found so far come back.
std::vector<std::string> CollectRackWords(std::string_view dictionary_text, std::string_view rack,
                                          int length_limit, RackMode mode,
                                          EventPump* pump = nullptr,
                                          size_t max_words = kMaxResultRows);

// Whether the rack text holds more than spaces and control characters; a rack
// search with nothing else does nothing at all.
bool RackHoldsTiles(std::string_view rack);

// The status text of a finished rack search: "Found: N words...".
std::string RackFoundText(size_t count);

// What a rack search leaves in the window.
struct RackSearchResult {
  std::vector<ResultRow> rows;  // in dictionary order
  std::string status;           // the count text of the status bar
};

// The rows and count text of a rack search that found words (as RackTest::Listed
// writes them) with the rack text as typed; past max_rows words, the first
// max_rows rows with kRowLimitText.
RackSearchResult RackSearchRows(std::vector<std::string> words, std::string_view rack,
                                size_t max_rows = kMaxResultRows);

// The whole rack search with the window's length limit: the rows scored by
// letter values, image 2 for a word exactly as long as the rack text as typed
// (blanks and spaces counted), and the count text. Empty optional when the rack
// holds nothing but spaces and control characters: the command then does nothing.
// Past max_rows words the first max_rows come back with kRowLimitText.
std::optional<RackSearchResult> RackSearch(std::string_view dictionary_text, std::string_view rack,
                                           RackMode mode, EventPump* pump = nullptr,
                                           size_t max_rows = kMaxResultRows);

}  // namespace gw
