/*
 * Runs submitted jobs on a fixed set of threads sharing one mutex and a queue per urgency. A
 * submitted job wakes one thread, which takes it under the lock and calls it unlocked. A caller
 * waiting in helpUntil draws from the same queues.
 */
#include "engine/sdl/workers.h"

#include <algorithm>
#include <chrono>

namespace engine::sdl {

Workers::Workers(unsigned threads) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { run(); });
}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& queue : queues_) queue.clear();
  }
  queued_.notify_all();
  for (auto& thread : threads_) thread.join();
}

unsigned Workers::suggestedThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  // Eight cores give 4, two give 1, and an unknown count, reported as 0, also gives 1.
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

void Workers::submit(Urgency urgency, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queues_[static_cast<std::size_t>(urgency)].push_back(std::move(job));
  }
  queued_.notify_one();
}

bool Workers::popLocked(std::function<void()>& job) {
  for (auto& queue : queues_) {
    if (queue.empty()) continue;
    job = std::move(queue.front());
    queue.pop_front();
    return true;
  }
  return false;
}

void Workers::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    std::function<void()> job;
    queued_.wait(lock, [&] { return stopping_ || popLocked(job); });
    // Still empty only when stopping_ ended the wait, as it is tested before the queues.
    if (!job) return;
    lock.unlock();
    job();
    // Destroys the job's captures outside the lock, before ended_ is signalled.
    job = nullptr;
    lock.lock();
    ended_.notify_all();
  }
}

void Workers::helpUntil(const std::function<bool()>& done) {
  while (!done()) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!popLocked(job)) {
        // What `done` waits for runs on another thread; a short timeout covers an end that
        // came between the question and the wait.
        ended_.wait_for(lock, std::chrono::milliseconds(2));
        continue;
      }
    }
    job();
  }
}

}  // namespace engine::sdl
