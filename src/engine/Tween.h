#pragma once
// The time line shared by every tween and tween sequence: delay, loops (restart or back and forth),
// easing, auto-kill, completion callback, and play control. Kinds of tweens come from Tweens.h.
//
// Positions are absolute: a step moves the play head and the tween renders the state at the new
// time, so the time a finished part did not use goes on to the next part and nothing drifts.
// Start values are captured the first time a tween renders; Restart() rewinds to those values.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Ease.h"
#include "engine/GameObject.h"

enum class LoopType {
    Restart,  // every loop starts again from the start values
    Yoyo,     // every second loop plays backwards
};

class TweenSequence;
class TweenSystem;

class Tween {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Settings. Set them before the tween is placed into a sequence: the sequence fixes its time line.
    // The delay is waited once, before the first loop (and again after Restart).
    Tween& SetDelay(float seconds);
    // loops −1: endless (counted as 1 inside a sequence). Fewer than 1 otherwise counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // For a sequence the easing bends the whole time line of one loop.
    Tween& SetEase(Ease ease, int flashes = DEFAULT_FLASHES);
    // Off: the tween stays after completing, so that Restart() can play it again.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(std::function<void()> callback);

    // Control of a tween of its own. A tween inside a sequence is driven by the sequence only and
    // ignores these four.
    void Play();
    void Pause();
    // Back to the beginning, delay included, with the start values captured when it first ran, and
    // playing. Does nothing once the tween is killed.
    void Restart();
    // Stops it where it is, for good; the completion callback does not run.
    void Kill();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // One loop, without the delay.
    float Duration() const { return duration_; }
    // Delay plus every loop; infinity when endless.
    double TotalDuration() const;
    // Time played since the start, delay included; stops at TotalDuration().
    double Elapsed() const { return position_; }
    // The object whose life and activity govern this tween: it stops advancing while the object is
    // inactive in the hierarchy, and is killed once the object is destroyed.
    GameObject* target() const { return target_.get(); }

    // Advances a playing tween by dt and returns the part of dt it did not use: 0 while it runs on,
    // the time past its end on the step that completes it, all of dt when it is not playing.
    float Step(float dt);

  protected:
    Tween(ObjectRef target, float duration) : duration_(duration), target_(std::move(target)) {}

    // Before the first render of a loop: the `from` position of Render.
    static constexpr float NOT_STARTED = -1.0f;
    // Renders the state at eased position `to` in [0, Duration()] of one loop, having been at `from`
    // (NOT_STARTED on entering a loop). `silent` moves (rewinds) fire no callbacks.
    virtual void Render(float from, float to, bool silent) = 0;
    virtual void OnKill() {}

    float duration_;
    Ease ease_ = DEFAULT_EASE;

  private:
    friend class TweenSequence;
    friend class TweenSystem;

    struct LoopPoint {
        long long loop;
        float position;  // in the loop's direction of play, before easing
    };

    // Moves the play head to `elapsed`, rendering the way there; true when this move completed it.
    bool Goto(double elapsed, bool silent);
    // Silently back to the start values; the next render enters the first loop anew.
    void Rewind();
    LoopPoint PointAt(double elapsed) const;
    float Eased(float position) const;
    bool Backwards(long long loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    float LoopStart(long long loop) const { return Backwards(loop) ? duration_ : 0; }
    float LoopEnd(long long loop) const { return Backwards(loop) ? 0 : duration_; }
    void EnterLoop(long long previous, LoopPoint to, bool silent);
    void FireComplete();
    // Kills a tween whatever drives it (its sequence, or the system when its object is gone).
    void MarkKilled();

    ObjectRef target_;
    std::function<void()> onComplete_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int flashes_ = DEFAULT_FLASHES;
    bool autoKill_ = true;
    bool playing_ = true;
    bool killed_ = false;
    bool complete_ = false;
    bool entered_ = false;  // rendered since the start or the last rewind
    double position_ = 0;
    TweenSequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;
