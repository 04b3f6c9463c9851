#pragma once
// Runs a piece of clean-up when a scope ends, however it ends: a command that
// disables controls or starts the blink undoes that also when an error ends it.
#include <utility>

namespace gw::app {

template <class CleanUp>
class ScopeExit {
 public:
  explicit ScopeExit(CleanUp clean_up) : clean_up_(std::move(clean_up)) {}
  ~ScopeExit() { clean_up_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  CleanUp clean_up_;
};

}  // namespace gw::app
