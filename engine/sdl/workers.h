#pragma once
// A few threads that make pictures and sounds off the main thread. Jobs run most urgent first
// and in the order given within an urgency; jobs not yet started when the pool goes are
// dropped, those running are finished.
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::sdl {

class Workers {
 public:
  enum class Urgency {
    Now,    // the picture on screen waits for it
    Soon,   // the scene on screen uses it
    Later,  // a scene being loaded uses it
  };

  explicit Workers(unsigned threads = suggestedThreads());
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // One fewer than the machine's cores, leaving the main thread its own; at least one.
  static unsigned suggestedThreads();

  void submit(Urgency urgency, std::function<void()> job);
  // Until `done` says so, runs queued jobs on the calling thread too, and otherwise waits for
  // the jobs running elsewhere. `done` is asked after every job that ends.
  void helpUntil(const std::function<bool()>& done);

 private:
  bool popLocked(std::function<void()>& job);
  void run();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable ended_;
  std::array<std::deque<std::function<void()>>, 3> queues_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
