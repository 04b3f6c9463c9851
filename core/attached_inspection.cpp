#include "core/attached_inspection.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

#include "core/dictionary.h"
#include "core/pattern_fit.h"
#include "core/pattern_inspection.h"
#include "core/scoring.h"
#include "core/text_scan.h"

namespace gw {
namespace {

// A scan by shape costs about a sixth of a walk that tests every token (on the
// shipped list seven scans took as long as one walk for seven patterns), so up
// to six patterns get a scan each.
constexpr size_t kMaxShapeScans = 6;

size_t Code(char c) {
  return static_cast<unsigned char>(c);
}

// Where the candidate letter sits in a cross pattern: its first "?".
size_t CrossGap(std::string_view cross_pattern) {
  const size_t gap = cross_pattern.find('?');
  return gap == std::string_view::npos ? 0 : gap;
}

// The letter each candidate puts into the main word, in candidate order.
std::vector<char> CandidateLetters(std::string_view cross_pattern,
                                   const std::vector<std::string>& candidates) {
  const size_t gap = CrossGap(cross_pattern);
  std::vector<char> letters;
  letters.reserve(candidates.size());
  for (const std::string& candidate : candidates)
    letters.push_back(gap < candidate.size() ? candidate[gap] : '?');
  return letters;
}

std::string Refined(std::string_view main_pattern, int place, char letter) {
  std::string refined(main_pattern);
  refined[static_cast<size_t>(place)] = letter;
  return refined;
}

// The refinement step exactly as one filter pass per candidate. Each way of
// refining ends early, with the list too long, once it holds more than max_words:
// duplicate candidates multiply the main words, and past the row limit they are
// not kept.
bool FilterEachCandidate(const std::vector<std::string>& main_list, std::string_view main_pattern,
                         int place, const std::vector<char>& letters, std::string_view rack,
                         std::vector<std::string>& filtered, PumpPacer& pacer, size_t max_words) {
  for (char letter : letters) {
    if (!FilterByPattern(main_list, Refined(main_pattern, place, letter), filtered, rack, pacer))
      return false;
    if (filtered.size() > max_words) return true;
  }
  return true;
}

// The step when the candidate fills the main pattern's only gap: each candidate
// whose completed pattern is a main word adds that pattern once.
bool LookUpEachCandidate(const std::vector<std::string>& main_list, std::string_view main_pattern,
                         int place, const std::vector<char>& letters,
                         std::vector<std::string>& filtered, PumpPacer& pacer, size_t max_words) {
  std::unordered_set<std::string> main_words;
  for (const std::string& word : main_list) main_words.insert(UpperCase(word));
  for (char letter : letters) {
    std::string refined = Refined(main_pattern, place, letter);
    if (main_words.contains(UpperCase(refined))) filtered.push_back(std::move(refined));
    if (filtered.size() > max_words) return true;
    if (!pacer.Step()) return false;
  }
  return true;
}

// The same result as one filter pass per candidate, without testing every main
// word once per candidate: a main word that fits at the other places is filed
// under its letter at this place, and each candidate then takes the words filed
// under its own letter, in main-list order. Only valid when neither the pattern
// nor the letters hold wildcard characters other than the gaps.
bool FileByLetter(const std::vector<std::string>& main_list, std::string_view main_pattern,
                  int place, const std::vector<char>& letters, std::string_view rack,
                  std::vector<std::string>& filtered, PumpPacer& pacer, size_t max_words) {
  const PatternFit fit(UpperCase(main_pattern), Trimmed(rack));
  const auto at = static_cast<size_t>(place);
  // Words filed under a letter no candidate has are never taken, so they are
  // not tested.
  std::array<bool, 256> wanted{};
  for (char letter : letters) wanted[Code(UpperChar(letter))] = true;
  std::array<std::vector<size_t>, 256> by_letter;
  std::string upper;  // each tested word upper-cased, in one buffer
  for (size_t i = 0; i < main_list.size(); ++i) {
    const std::string& word = main_list[i];
    if (at < word.size() && wanted[Code(UpperChar(word[at]))]) {
      upper.assign(word);
      for (char& c : upper) c = UpperChar(c);
      if (fit.Matches(upper) && fit.Supplies(upper, place)) by_letter[Code(upper[at])].push_back(i);
    }
    if (!pacer.Step()) return false;
  }
  size_t taken = 0;
  for (char letter : letters) taken += by_letter[Code(UpperChar(letter))].size();
  filtered.reserve(filtered.size() + std::min(taken, max_words));
  for (char letter : letters) {
    for (size_t i : by_letter[Code(UpperChar(letter))]) filtered.push_back(main_list[i]);
    if (filtered.size() > max_words) return true;
    if (!pacer.Step()) return false;
  }
  return true;
}

bool RefineStep(const std::vector<std::string>& main_list, std::string_view main_pattern, int place,
                const std::vector<char>& letters, std::string_view rack,
                std::vector<std::string>& filtered, PumpPacer& pacer, size_t max_words) {
  bool plain = main_pattern.find('*') == std::string_view::npos;
  for (char letter : letters) plain = plain && !IsWildChar(letter);
  if (!plain)
    return FilterEachCandidate(main_list, main_pattern, place, letters, rack, filtered, pacer,
                               max_words);
  if (CountCharFrom(main_pattern, '?', 1) == 1)
    return LookUpEachCandidate(main_list, main_pattern, place, letters, filtered, pacer, max_words);
  return FileByLetter(main_list, main_pattern, place, letters, rack, filtered, pacer, max_words);
}

// Cuts list to its first count items; whether anything was cut.
bool KeepFirst(std::vector<std::string>& list, size_t count) {
  if (list.size() <= count) return false;
  list.resize(count);
  return true;
}

}  // namespace

std::string FoundWordsText(size_t count) {
  return "Found: " + std::to_string(count) + " words ...";
}

Cell PlaceCell(const Selection& selection, Direction direction, int place) {
  if (direction == Direction::kAcross) return {selection.left + place, selection.top};
  return {selection.left, selection.top + place};
}

CrossPlaces ReadCrossPlaces(const BoardModel& board, const Selection& selection,
                            std::string_view main_pattern, Direction direction) {
  CrossPlaces places;
  for (size_t i = 0; i < main_pattern.size(); ++i) {
    if (main_pattern[i] != '?') continue;
    const int place = static_cast<int>(i);
    CrossWord cross = CrossWordAt(board, PlaceCell(selection, direction, place), direction);
    // A lone "?" means no board letter touches the place across the segment.
    if (Trimmed(cross.pattern) == "?") continue;
    places.patterns.push_back(std::move(cross.pattern));
    places.grid.push_back({place, direction, cross.start});
  }
  return places;
}

bool CollectCrossCandidates(std::string_view dictionary_text,
                            const std::vector<std::string>& cross_patterns, std::string_view rack,
                            TResultGrid& grid, PumpPacer& pacer) {
  std::vector<PatternFit> fits;
  for (const std::string& cross : cross_patterns) fits.emplace_back(cross, Trimmed(rack));
  grid.assign(cross_patterns.size(), {});
  // Each pattern's words are found apart from the others', so a few patterns
  // of fixed shape are quicker found by one scan for each shape.
  const bool shaped = fits.size() <= kMaxShapeScans &&
                      std::all_of(fits.begin(), fits.end(), [](const PatternFit& fit) {
                        return fit.Places().empty() || fit.Shape().has_value();
                      });
  if (shaped) {
    for (size_t k = 0; k < fits.size(); ++k)
      if (!CollectPatternWords(dictionary_text, cross_patterns[k], rack, grid[k], pacer,
                               std::numeric_limits<size_t>::max()))
        return false;
    return true;
  }
  // One walk serves every cross pattern: the walk, not the tests, is the cost.
  return WalkTokens(
      dictionary_text,
      [&](std::string_view token) {
        for (size_t k = 0; k < fits.size(); ++k) {
          if (fits[k].Places().empty()) continue;
          if (std::optional<std::string> word = fits[k].Listed(token))
            grid[k].push_back(std::move(*word));
        }
      },
      pacer);
}

bool FilterByPattern(const std::vector<std::string>& main_list, std::string_view refined_pattern,
                     std::vector<std::string>& filtered, std::string_view rack, PumpPacer& pacer) {
  // A candidate's blank mark does not count in the test.
  const std::string upper_pattern = UpperCase(refined_pattern);
  if (upper_pattern.find('?') == std::string::npos) {
    for (const std::string& word : main_list) {
      if (UpperCase(word) == upper_pattern) {
        filtered.emplace_back(refined_pattern);
        break;
      }
    }
    return pacer.Step();
  }
  const PatternFit fit(upper_pattern, Trimmed(rack));
  for (const std::string& word : main_list) {
    // The filled place is a board letter for this test, not drawn from the rack.
    std::string upper = UpperCase(word);
    if (fit.Fits(upper)) filtered.push_back(word);
    if (!pacer.Step()) return false;
  }
  return true;
}

bool RefineMainList(std::vector<std::string>& main_list, std::string_view main_pattern,
                    const CrossPlaces& places, const TResultGrid& candidates, std::string_view rack,
                    PumpPacer& pacer, size_t max_words) {
  for (size_t k = 0; k < places.grid.size() && k < candidates.size(); ++k) {
    const std::vector<char> letters = CandidateLetters(places.patterns[k], candidates[k]);
    std::vector<std::string> filtered;
    if (!RefineStep(main_list, main_pattern, places.grid[k].place, letters, rack, filtered, pacer,
                    max_words))
      return false;
    main_list = std::move(filtered);
    if (!pacer.Flush()) return false;
    if (main_list.size() > max_words) return true;
  }
  return true;
}

std::vector<ResultRow> AddAttachedResults(const BoardModel& board,
                                          const std::vector<std::string>& main_list,
                                          std::string_view main_pattern, Direction direction,
                                          const Selection& selection) {
  const CrossPlaces places = ReadCrossPlaces(board, selection, main_pattern, direction);
  const Direction cross_direction = Crossing(direction);
  const RowImage main_image = WordImage(direction);
  const RowImage cross_image = WordImage(cross_direction);
  const Cell start{selection.left, selection.top};
  // A cross-word depends only on the letter at its place, so each cross place
  // scores each of its letters once (slot kNoLetter: the word ends before it).
  constexpr size_t kNoLetter = 256;
  constexpr int kUnscored = std::numeric_limits<int>::min();
  std::vector<std::array<int, kNoLetter + 1>> cross_points(places.grid.size());
  for (auto& points : cross_points) points.fill(kUnscored);
  std::vector<size_t> gaps;
  for (const std::string& cross : places.patterns) gaps.push_back(CrossGap(cross));
  // Every row is written where the list keeps it.
  std::vector<ResultRow> rows;
  rows.reserve(main_list.size() * (1 + places.grid.size()));
  for (const std::string& word : main_list) {
    ResultRow& main_row = rows.emplace_back();
    main_row.word.assign(Trimmed(word));
    main_row.points = ScoreWord(board, start, main_row.word, direction);
    main_row.length = static_cast<int>(word.size());
    main_row.image = main_image;
    for (size_t k = 0; k < places.grid.size(); ++k) {
      const CrossPlace& at = places.grid[k];
      ResultRow& cross_row = rows.emplace_back();
      std::string& cross = cross_row.word;
      cross = places.patterns[k];
      const auto place = static_cast<size_t>(at.place);
      size_t slot = kNoLetter;
      if (place < word.size()) {
        cross[gaps[k]] = word[place];
        slot = Code(word[place]);
      }
      int& cross_score = cross_points[k][slot];
      if (cross_score == kUnscored)
        cross_score = ScoreWord(board, at.start, cross, cross_direction);
      cross_row.points = cross_score;
      cross_row.length = static_cast<int>(cross.size());
      cross_row.image = cross_image;
    }
  }
  return rows;
}

InspectionRun InspectAttached(std::string_view dictionary_text, const BoardModel& board,
                              const InspectRequest& request, EventPump* pump,
                              const StatusFn& on_status) {
  return InspectAttached(WalkedWords(dictionary_text), board, request, pump, on_status);
}

InspectionRun InspectAttached(const PatternWords& source, const BoardModel& board,
                              const InspectRequest& request, EventPump* pump,
                              const StatusFn& on_status) {
  InspectionRun run;
  PumpPacer pacer(pump);
  auto stop = [&run] {
    run.stopped = true;
    return std::move(run);
  };
  run.Show(std::string(kCheckingCombinations), on_status);
  // Past the row limit the run goes on with the first words and says so at its end.
  bool over_limit = false;
  std::vector<std::string> main_list;
  if (!source.Collect(request.pattern, request.rack, main_list, pacer, request.max_rows))
    return stop();
  over_limit = KeepFirst(main_list, request.max_rows);
  if (main_list.empty()) {
    run.Show(std::string(kNoCombinations), on_status);
    return run;
  }

  run.Show(std::string(kLookupAttached), on_status);
  const CrossPlaces places =
      ReadCrossPlaces(board, request.selection, request.pattern, request.direction);
  if (places.grid.empty()) {
    run.Show(std::string(kNoAttachedWords), on_status);
    return run;
  }

  run.Show(std::string(kRefining), on_status);
  TResultGrid candidates;
  if (!source.CollectEach(places.patterns, request.rack, candidates, pacer)) return stop();
  for (const std::vector<std::string>& entry : candidates) {
    if (entry.empty()) {
      run.Show(std::string(kNoCandidates), on_status);
      return run;
    }
  }

  run.Show(std::string(kTickling), on_status);
  if (!RefineMainList(main_list, request.pattern, places, candidates, request.rack, pacer,
                      request.max_rows))
    return stop();
  // A refinement that stopped part way has not checked its words at every place.
  if (main_list.size() > request.max_rows) {
    main_list.clear();
    over_limit = true;
  }
  // Each main word gives its own row and one for each cross-word.
  over_limit = KeepFirst(main_list, request.max_rows / (1 + places.grid.size())) || over_limit;
  if (!main_list.empty())
    run.rows =
        AddAttachedResults(board, main_list, request.pattern, request.direction, request.selection);
  run.Show(over_limit ? std::string(kRowLimitText) : FoundWordsText(main_list.size()), on_status);
  return run;
}

}  // namespace gw
