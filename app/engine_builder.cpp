/*
 * Builds a dictionary's word graph and search index on a worker thread and delivers them through a
 * watcher on the builder's thread; a generation count tags each Restart so that only the latest
 * result is kept.
 */
#include "app/engine_builder.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace gw::app {

using SharedEngines = std::shared_ptr<const SearchEngines>;

SearchEngines BuildSearchEngines(const Dictionary& dictionary) {
  return {WordGraph::FromDictionary(dictionary), SearchIndex::Build(dictionary.Text())};
}

void EngineBuilder::Restart(const Dictionary& dictionary) {
  const std::uint64_t generation = ++generation_;
  ready_.reset();
  building_ = true;
  // The watcher belongs to this object: when the builder goes first, the
  // worker's result is simply never delivered.
  auto* watcher = new QFutureWatcher<SharedEngines>(this);
  connect(watcher, &QFutureWatcher<SharedEngines>::finished, this, [this, watcher, generation] {
    Arrived(generation, watcher->result());
    watcher->deleteLater();
  });
  watcher->setFuture(QtConcurrent::run([copy = dictionary]() -> SharedEngines {
    return std::make_shared<const SearchEngines>(BuildSearchEngines(copy));
  }));
}

void EngineBuilder::Arrived(std::uint64_t generation, SharedEngines engines) {
  // Two quick Restarts give generations 1 and 2; when the first result lands, 1 differs from 2, so
  // it is dropped and building_ stays true.
  if (generation != generation_) return;
  ready_ = std::move(engines);
  building_ = false;
  emit built();
}

}  // namespace gw::app
