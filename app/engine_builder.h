#pragma once
// The search engines of the window's dictionary, built in the background: the
// word graph the move search walks and the index the word searches ask. The
// window shows first; the engines follow when a worker thread has built them.
#include <QObject>
#include <cstdint>
#include <memory>

#include "core/dictionary.h"
#include "core/search_index.h"
#include "core/word_graph.h"

namespace gw::app {

// Everything built once per dictionary.
struct SearchEngines {
  WordGraph graph;
  SearchIndex index;
};

// Both engines of a dictionary, built on the calling thread.
SearchEngines BuildSearchEngines(const Dictionary& dictionary);

// Builds the engines of one dictionary at a time on a worker thread and hands
// them over on the thread that owns the builder. The worker reads its own copy
// of the dictionary, so the caller may replace its dictionary at once.
class EngineBuilder : public QObject {
  Q_OBJECT
 public:
  explicit EngineBuilder(QObject* parent = nullptr) : QObject(parent) {}

  // Starts building the engines of dictionary. Until they arrive Ready() gives
  // nullptr; a build still under way for an earlier dictionary runs out and its
  // engines are dropped.
  void Restart(const Dictionary& dictionary);

  // The engines of the dictionary last given; null while they are being built.
  // A search holds on to them while it runs, so a restart during the search
  // cannot take them away.
  std::shared_ptr<const SearchEngines> Ready() const { return ready_; }
  // Whether the engines of the dictionary last given are still being built.
  bool Building() const { return building_; }

 signals:
  // The engines of the dictionary last given have arrived.
  void built();

 private:
  void Arrived(std::uint64_t generation, std::shared_ptr<const SearchEngines> engines);

  std::shared_ptr<const SearchEngines> ready_;
  std::uint64_t generation_ = 0;
  bool building_ = false;  // counts Restart calls; a result of an older one is stale
};

}  // namespace gw::app
