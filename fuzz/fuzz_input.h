#pragma once
// Splits a fuzzer's bytes into a few small numbers and texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  // A number from -4 to 251 taken from one byte (0 when the input is used up).
  int SmallInt() {
    if (rest_.empty()) return 0;
    const int value = static_cast<unsigned char>(rest_.front()) - 4;
    rest_.remove_prefix(1);
    return value;
  }

  // The text up to the next byte 0xFF (or the rest).
  std::string Text() {
    const size_t end = rest_.find('\xFF');
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return text;
  }

  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace gw::fuzz
