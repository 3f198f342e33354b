#pragma once
// Waiting routines as C++20 coroutines: `co_await WaitForSeconds(1)`, `co_await NextFrame()`,
// `co_await WaitUntil(pred)` or `co_await OtherRoutine()`. A routine belongs to a component and is
// resumed by its scene with scaled game time; RoutineScheduler keeps the running ones.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/RoutineFrames.h"

class Component;
using RoutineId = std::uint64_t;

class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame, Until, Child };
        Wait wait = Wait::None;
        double remaining = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type();
        // Frames come from the reused lists of RoutineFrames.
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrames::Free(frame, size);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // Awaiting a routine from another one runs it now and resumes the caller when it has ended.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Steps one routine by a frame of `dt` seconds; true when it has ended.
    static bool Step(Handle h, double dt);

  private:
    Handle handle_;
};

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::promise_type::Wait::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// The running routines of one scene. Stopped routines are only marked; their frames are destroyed
// by Collect(), outside any routine, so a routine may stop itself or switch its own object off.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait. One started during a frame (between BeginFrame and that
    // frame's StepAll) waits from the next frame: the frame it began in is not counted again.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    // Called by the scene when a frame begins, before any component runs.
    void BeginFrame() { inFrame_ = true; }
    void StepAll(double dt);
    void Collect();
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const;

  private:
    struct Entry {
        Component* owner;
        Routine::Handle handle;
        RoutineId id;
        bool dead;
        bool startedThisFrame;
    };
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    bool inFrame_ = false;
};
