/*
 * Wraps a coroutine so that its owner can resume it one wait at a time. The body runs inside
 * step(); a co_await on NextFrame or WaitSeconds notes the kind of wait in the promise and
 * suspends. The owner reads that note through promise() and decides when to step again, since
 * nothing here measures time. The Routine owns the coroutine frame, so it can be moved but not
 * copied.
 */
#pragma once
// Stepped routines: C++20 coroutines that wait for the next frame or for scaled seconds.
//
//   sw::Routine Lunge_Sc::lunge() {
//     for (int i = 0; i < 30; ++i) { step(); co_await sw::WaitSeconds{0.016f}; }
//   }
//   startRoutine(lunge());
#include <exception>
#include <utility>
#include "engine/coroutine.h"

namespace sw {

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, NextFrame, Seconds };
    Wait wait = Wait::None;
    float seconds = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    // Creating a routine runs none of its body; the first step() enters it.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so that done() and the stored error can
    // still be read; reset() destroys it.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // An empty routine counts as done, but step() and promise() need a valid one.
  bool done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait; an engine error inside is captured and rethrown here.
  void step() {
    // Cleared first, so that the wait read after this step cannot be a leftover from the previous
    // one.
    handle_.promise().wait = promise_type::Wait::None;
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  }
  promise_type& promise() { return handle_.promise(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::promise_type::Wait::NextFrame;
  }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds = 0;
  // Suspends even for zero seconds.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::promise_type::Wait::Seconds;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

}  // namespace sw
