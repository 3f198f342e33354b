/*
 * Runs coroutines frame by frame: Start runs one to its first wait, StepAll resumes those whose
 * wait is over, and Collect frees the ended and stopped ones. A wait is state in the coroutine's
 * promise, set by the awaited object and tested by Step. An awaited routine hangs as a child on
 * its caller's promise, so the scheduler lists only the outermost one and Step descends from it.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Debug.h"

namespace {
// Leaves room for the rounding of summed float frame times: 3 frames of 0.1 s end a wait of 0.3 s.
constexpr double WAIT_TOLERANCE = 1e-5;
}  // namespace

// The coroutine then reaches its final suspend point, so an awaiting caller goes on as if it had
// ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an exception");
    }
}

// Destroying an outer routine thereby frees the whole chain it waits on.
Routine::promise_type::~promise_type() {
    if (child) child.destroy();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle caller) {
    // Takes the frame from this Routine, whose destructor would otherwise destroy it while the
    // caller still waits on it.
    Handle child = Release();
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;  // ended at once: the caller goes on without waiting
    }
    caller.promise().wait = promise_type::Wait::Child;
    caller.promise().child = child;
    return true;
}

bool Routine::Step(Handle h, double dt) {
    promise_type& p = h.promise();
    switch (p.wait) {
        case promise_type::Wait::Seconds:
            // Time past the end is not carried over: a 0.25 s wait at 0.1 s frames ends on the
            // third.
            p.remaining -= dt;
            if (p.remaining > WAIT_TOLERANCE) return false;
            break;
        case promise_type::Wait::Until:
            if (!p.until()) return false;
            p.until = nullptr;
            break;
        case promise_type::Wait::Child:
            // When the child ends, its caller resumes in this same step.
            if (!Step(p.child, dt)) return false;
            p.child.destroy();
            p.child = {};
            break;
        case promise_type::Wait::Frame:
        case promise_type::Wait::None:
            break;
    }
    // Must precede the resume, during which the coroutine sets its next wait.
    p.wait = promise_type::Wait::None;
    h.resume();
    return h.done();
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    entries_.push_back({owner, h, id, false, inFrame_});
    // Runs up to the first wait now; the entry is found again by id since the list may grow meanwhile.
    h.resume();
    if (h.done()) {
        for (Entry& e : entries_)
            if (e.id == id) e.dead = true;
    }
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id) e.dead = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.dead = true;
}

void RoutineScheduler::StepAll(double dt) {
    // Routines started during this step, or earlier in this frame, wait for the next frame.
    inFrame_ = false;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].startedThisFrame) {
            entries_[i].startedThisFrame = false;
            continue;
        }
        if (entries_[i].dead) continue;
        // Copied, and the entry indexed again afterwards, because the resumed routine may start
        // others and reallocate the list.
        Routine::Handle h = entries_[i].handle;
        bool ended = Routine::Step(h, dt);
        if (ended) entries_[i].dead = true;
    }
}

void RoutineScheduler::Collect() {
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) {
            entries_[i].handle.destroy();
        } else {
            // Survivors move forward in order, so routines keep stepping in the order they were
            // started.
            entries_[out++] = entries_[i];
        }
    }
    entries_.resize(out);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return !e.dead;
    return false;
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.dead ? 0 : 1;
    return n;
}
