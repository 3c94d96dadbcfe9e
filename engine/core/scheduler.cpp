#include "engine/core/scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Scheduler::adopt(const Component& owner, Routine routine) {
  if (!routine.valid()) return;
  routine.rethrowIfFailed();
  if (routine.done()) return;
  Entry entry{&owner, std::move(routine), 0, 0, false, 0};
  schedule(entry);
  entries_.push_back(std::move(entry));
}

void Scheduler::schedule(Entry& entry) {
  const WaitRequest& wait = entry.routine.handle().promise().wait;
  if (wait.kind == WaitRequest::Kind::None) {
    throw std::logic_error("a routine suspended on something other than a wait");
  }
  entry.waitingSinceFrame = clock_.frame();
  entry.wantsNextFrame = wait.kind == WaitRequest::Kind::NextFrame;
  entry.dueNs = clock_.gameTimeNs() + (entry.wantsNextFrame ? 0 : secondsToNs(wait.seconds));
  entry.sequence = nextSequence_++;
}

// Waits are compared to the microsecond, so that a wait written as a 32-bit float (0.1f is a
// little over 0.1) still elapses in the frame that falls on its time.
constexpr std::int64_t kWaitToleranceNs = 1000;

bool Scheduler::isDue(const Entry& entry) const {
  if (clock_.frame() <= entry.waitingSinceFrame) return false;
  return entry.wantsNextFrame || clock_.gameTimeNs() + kWaitToleranceNs >= entry.dueNs;
}

void Scheduler::resumeDue() {
  // Resume in the order the waits began, so that routines started in one stage keep their
  // order. Entries appended during the pass began waiting in this frame and are not due.
  std::vector<std::uint64_t> due;
  for (const Entry& entry : entries_) {
    if (isDue(entry)) due.push_back(entry.sequence);
  }
  std::sort(due.begin(), due.end());
  for (std::uint64_t sequence : due) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.sequence == sequence; });
    if (it == entries_.end()) continue;  // dropped by an earlier routine in this pass
    Routine::Handle handle = it->routine.handle();
    handle.promise().wait = {};
    handle.resume();  // may start routines: entries_ can grow, so look the entry up again
    it = std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.sequence == sequence; });
    if (it == entries_.end()) continue;
    if (handle.done()) {
      Routine finished = std::move(it->routine);
      entries_.erase(it);
      finished.rethrowIfFailed();
    } else {
      schedule(*it);
    }
  }
}

void Scheduler::dropOwnedBy(const Component& owner) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
}

}  // namespace engine
