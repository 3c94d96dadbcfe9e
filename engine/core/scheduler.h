#pragma once
// Runs the routines that components have started: resumes each one in the first frame in
// which its wait has elapsed, in the order in which they began waiting, and drops a routine
// when its component goes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Takes over a routine that has just run its first stage. Rethrows what that stage threw.
  void adopt(const Component& owner, Routine routine);
  // Resumes every routine whose wait has elapsed by now. Routines that start or begin a new
  // wait during this pass are not resumed again in it.
  void resumeDue();
  // Ends every routine of that component, wherever it stands.
  void dropOwnedBy(const Component& owner);
  std::size_t running() const { return entries_.size(); }

 private:
  struct Entry {
    const Component* owner;
    Routine routine;
    std::int64_t dueNs;
    std::uint64_t waitingSinceFrame;
    bool wantsNextFrame;
    std::uint64_t sequence;
  };
  void schedule(Entry& entry);
  bool isDue(const Entry& entry) const;

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
