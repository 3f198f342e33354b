#pragma once
// A time line of tweens and callbacks, played as one tween: it has its own delay, loops, easing
// (over the whole time line, linear unless set) and completion. Build it with Tweens::CreateSequence.
#include <functional>
#include <vector>

#include "engine/Tween.h"

class TweenSequence : public Tween {
  public:
    explicit TweenSequence(ObjectRef link);

    // Placing. A tween can be placed once, before it has run, and is then driven by this sequence
    // only (an endless one counts as one loop). A sequence is fixed once it has started or has been
    // placed in another; refused changes leave an error line in the log.
    // Append: behind everything placed so far. Insert: at `at` seconds, overlapping what is there.
    TweenSequence& Append(const TweenPtr& tween);
    TweenSequence& Insert(float at, const TweenPtr& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

  protected:
    // Forwards, the entries render in the order of their start; backwards, in reverse. A callback
    // runs whenever play crosses its time, either way, except in rewinds.
    void Render(float from, float to, bool silent) override;
    void OnKill() override;

  private:
    struct Entry {
        float start;
        float span;
        TweenPtr tween;  // or, when empty, a callback
        std::function<void()> callback;
    };
    bool CanChange() const;
    bool CanPlace(const TweenPtr& tween) const;
    void Place(Entry entry);
    void RenderForwards(float from, float to, bool silent);
    void RenderBackwards(float from, float to, bool silent);

    std::vector<Entry> entries_;  // by start time; equal starts in the order placed
};
