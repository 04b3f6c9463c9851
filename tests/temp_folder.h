#pragma once
// A fresh folder under the system's temporary folder, for one test. Its name is
// made by mkdtemp, so tests running at once in other processes never share it
// (an object's address does not do: sanitizer builds lay out their heaps alike).
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace gw::testing {

// Creates the folder, named prefix followed by six random characters.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder " + pattern);
  return pattern;
}

}  // namespace gw::testing
