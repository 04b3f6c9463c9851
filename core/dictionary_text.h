#pragma once
// The dictionary as one text for callers that only walk it. Most files serve as
// they are, which is far quicker than loading a whole Dictionary.
#include <optional>
#include <string>
#include <string_view>

namespace gw {

// What Dictionary::FromBytes(bytes).Text() holds: every line followed by CR LF,
// where CR, LF and CR LF each end a line, the last line needs no end, and a NUL
// ends the text.
std::string DictionaryText(std::string_view bytes);

// A text whose dictionary walk yields exactly the words, in order, that the walk
// over DictionaryText(bytes) yields. Without a double quote, line ends only
// separate words, so the bytes themselves (cut at a NUL) serve and nothing is
// copied; with one, a quoted stretch keeps its line ends, so the full text is built.
std::string WalkText(std::string bytes);

// WalkText for bytes that outlive the answer: a view of the bytes themselves
// where they serve, else of the full text, which is then kept in built.
std::string_view WalkTextOf(std::string_view bytes, std::string& built);

// WalkText of the file at path; empty optional when it cannot be read.
std::optional<std::string> LoadWalkText(const std::string& path);

}  // namespace gw
