/*
 * Maps elapsed time to a loop and a position in it, then has the derived class render the move
 * from the old eased position to the new one. Step adds dt to the play head and hands it to Goto,
 * which cuts a move at loop boundaries and reports completion. Rewind clears what Goto recorded,
 * so the next move enters the first loop again. A tween with a parent ignores Step and the play
 * controls.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Float frame times summed up fall short of an end by rounding (3 steps of 0.1 s against 0.3 s);
// a play head this close to the end has reached it.
constexpr double END_TOLERANCE = 1e-5;
}  // namespace

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease, int flashes) {
    ease_ = ease;
    flashes_ = flashes;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (!killed_ && !parent_) playing_ = true;
}

void Tween::Pause() {
    if (!parent_) playing_ = false;
}

void Tween::Restart() {
    if (killed_ || parent_) return;
    Rewind();
    playing_ = true;
}

void Tween::Kill() {
    if (!parent_) MarkKilled();
}

void Tween::MarkKilled() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    OnKill();
}

double Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + static_cast<double>(duration_) * loops_;
}

float Tween::Step(float dt) {
    if (killed_ || !playing_ || complete_ || parent_) return dt;
    const double target = position_ + dt;
    // Rendering can kill the tween; it then neither completes nor passes time on.
    if (!Goto(target, false) || killed_) return 0;
    playing_ = false;
    // Killed before the callback runs, so a callback that restarts an auto-killed tween does nothing.
    if (autoKill_) MarkKilled();
    FireComplete();
    // At 0.2 s of 0.3 s, a dt of 0.2 leaves 0.1. The max covers an end reached by tolerance, where
    // target is still short of it.
    return static_cast<float>(std::max(0.0, target - TotalDuration()));
}

void Tween::FireComplete() {
    if (onComplete_) onComplete_();
}

Tween::LoopPoint Tween::PointAt(double elapsed) const {
    const double t = std::max(0.0, elapsed - delay_);
    // Without a length there is nothing to divide by, so the play head sits in the last loop.
    if (duration_ <= 0) return {loops_ > 0 ? loops_ - 1 : 0, 0};
    const double d = duration_;
    long long loop;
    double local;
    // The exact end belongs to the last loop: 2 loops of 1 s at t = 2 give loop 1 at its end,
    // where floor would name loop 2.
    if (loops_ > 0 && t >= d * loops_) {
        loop = loops_ - 1;
        local = d;
    } else {
        loop = static_cast<long long>(std::floor(t / d));
        local = std::min(d, t - static_cast<double>(loop) * d);
    }
    return {loop, static_cast<float>(Backwards(loop) ? d - local : local)};
}

float Tween::Eased(float position) const {
    return duration_ > 0 ? duration_ * Evaluate(ease_, position / duration_, flashes_) : 0;
}

bool Tween::Goto(double elapsed, bool silent) {
    const double total = TotalDuration();
    elapsed = std::max(0.0, elapsed);
    if (elapsed >= total - END_TOLERANCE) elapsed = total;
    if (!entered_) {
        // Nothing is rendered during the delay, so start values are captured when it is over.
        if (elapsed < delay_) {
            position_ = elapsed;
            return false;
        }
        entered_ = true;
        const LoopPoint to = PointAt(elapsed);
        if (to.loop == 0) {
            Render(NOT_STARTED, Eased(to.position), silent);
        } else {
            // The first move already passed loop 0, which must still be entered and finished.
            Render(NOT_STARTED, Eased(LoopEnd(0)), silent);
            EnterLoop(0, to, silent);
        }
    } else {
        const LoopPoint from = PointAt(position_);
        const LoopPoint to = PointAt(elapsed);
        if (to.loop == from.loop) {
            Render(Eased(from.position), Eased(to.position), silent);
        } else if (to.loop > from.loop) {
            // Loops jumped over whole are not rendered: a move from loop 0 to loop 3 finishes 0
            // and then enters 3.
            Render(Eased(from.position), Eased(LoopEnd(from.loop)), silent);
            EnterLoop(from.loop, to, silent);
        } else {
            // Backwards over a loop boundary: only a parent sequence played backwards does this.
            Render(Eased(from.position), Eased(LoopStart(from.loop)), silent);
            // Restart loops do not meet at their edges, so the state jumps silently to the loop's
            // end before playing back; Yoyo edges coincide.
            if (loopType_ == LoopType::Restart) Render(0, Eased(duration_), true);
            Render(Eased(LoopEnd(to.loop)), Eased(to.position), silent);
        }
    }
    position_ = elapsed;
    const bool reached = elapsed >= total;
    // Moving back from the end clears complete_, so reaching it again counts as a new completion.
    const bool completed = reached && !complete_;
    complete_ = reached;
    return completed;
}

void Tween::EnterLoop(long long previous, LoopPoint to, bool silent) {
    if (loopType_ == LoopType::Restart) {
        // Puts the start values back without callbacks before the loop is entered afresh.
        Render(Eased(duration_), 0, true);
        Render(NOT_STARTED, Eased(to.position), silent);
    } else {
        Render(Eased(LoopEnd(previous)), Eased(to.position), silent);
    }
}

void Tween::Rewind() {
    if (entered_) Render(Eased(PointAt(position_).position), 0, true);
    entered_ = false;
    position_ = 0;
    complete_ = false;
}
