// The collecting step of a Change that writes several settings in one replacement: while Changes
// runs, the writer's Pending points at a list its writes go into instead of the file.
#pragma once

#include <functional>
#include <vector>

// The writes Changes queued, Pending reset however it ends. Inside another Change the outer list
// collects them, and none are given back: the outer Change writes both in one replacement.
template <class T>
std::vector<T> CollectChanges(std::vector<T>*& pending, const std::function<void()>& changes) {
  std::vector<T> queued;
  if (pending) {
    changes();
    return queued;
  }
  struct TReset {
    std::vector<T>*& P;
    ~TReset() { P = nullptr; }
  } reset{pending};
  pending = &queued;
  changes();
  return queued;
}
