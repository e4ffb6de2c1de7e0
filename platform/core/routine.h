// Timed routines on C++20 coroutines, hosted by a component:
//
//   Routine Door::Swing() {
//     while (angle < 90) { angle += speed * GetWorld().time.deltaTime; co_await NextFrame(); }
//     co_await Wait(0.5f);
//   }
//   swingRoutine = StartRoutine(Swing());   // runs at once up to the first wait
//
// Stopping a routine destroys its frame (locals are destroyed). Deactivating or destroying
// the host stops all its routines. A routine that touches other objects holds Refs to them.
#pragma once

#include <coroutine>
#include <memory>

namespace diner {

enum class WaitKind { None, Seconds, RealtimeSeconds, NextFrame, EndOfFrame };

// Shared between the scheduler, the host and every handle.
struct RoutineState {
  std::coroutine_handle<> frame;
  WaitKind wait = WaitKind::None;
  double until = 0;      // for the timed waits, on the clock of the wait
  bool done = false;     // finished or stopped; the frame is gone
  bool running = false;  // inside a resume
  bool stopRequested = false;

  void Destroy() {
    if (frame) frame.destroy();
    frame = nullptr;
    done = true;
  }
};

// The coroutine type of a routine. Move-only; StartRoutine takes it over.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;  // set by the scheduler before the first resume
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}  // the routine ends; game code does not throw
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the frame over to the scheduler.
  std::coroutine_handle<promise_type> Release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// What the host keeps to ask about or stop a routine. Empty handles are never running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->done; }
  explicit operator bool() const { return IsRunning(); }
  // Stops the routine; safe on empty and finished handles, and from inside the routine.
  void Stop();
  void Reset() { state_.reset(); }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().state->wait = kind;
    h.promise().state->until = amount;  // relative; the scheduler makes it absolute
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds (paused by timeScale 0).
inline detail::WaitAwaiter Wait(float seconds) {
  return {WaitKind::Seconds, seconds};
}
// Real seconds, ignoring timeScale.
inline detail::WaitAwaiter WaitRealtime(float seconds) {
  return {WaitKind::RealtimeSeconds, seconds};
}
// Resumes in the next frame's routine phase.
inline detail::WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0};
}
// Resumes after this frame's rendering.
inline detail::WaitAwaiter EndOfFrame() {
  return {WaitKind::EndOfFrame, 0};
}

}  // namespace diner
