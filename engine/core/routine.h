#pragma once
// Timed routines as C++20 coroutines.
//
// A routine starts running as soon as its coroutine function is called: its first stage runs
// inside the call that starts it, up to its first wait. `co_await WaitSeconds{x}` resumes it in
// the first frame in which x seconds of game time have passed since the wait began (so never
// while the time scale is 0); `co_await NextFrame{}` resumes it in the next frame. A routine
// is never resumed in the frame in which it began waiting.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct WaitRequest {
  enum class Kind { None, Seconds, NextFrame };
  Kind kind = Kind::None;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  // Rethrows what the routine's body threw, if anything.
  void rethrowIfFailed() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {WaitRequest::Kind::Seconds, seconds};
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {WaitRequest::Kind::NextFrame, 0};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
