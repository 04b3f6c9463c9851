#pragma once
// The shipped dictionary and its search index, loaded once for all benchmarks.
#include "core/dictionary.h"
#include "core/search_index.h"

namespace gw::bench {

// The dictionary at GRIDWRIGHT_DICT, with its list and text.
inline const Dictionary& Shipped() {
  static const Dictionary dict = *Dictionary::Load(GRIDWRIGHT_DICT);
  return dict;
}

// The index of Shipped().Text(), as the window builds it once per dictionary.
inline const SearchIndex& ShippedIndex() {
  static const SearchIndex index = SearchIndex::Build(Shipped().Text());
  return index;
}

}  // namespace gw::bench
