/*
 * Keeps tweens and callbacks in one list sorted by start time and turns each move of the
 * sequence's own time into moves of its entries. Once a check allows the change, tweens and
 * callbacks go in through Place, which also stretches the duration. Render chooses a direction,
 * and each pass gives a child its local time through Goto.
 */
#include "engine/TweenSequence.h"

#include <algorithm>

#include "engine/Debug.h"

TweenSequence::TweenSequence(ObjectRef link) : Tween(std::move(link), 0) { ease_ = Ease::Linear; }

bool TweenSequence::CanChange() const {
    if (entered_ || parent_ || killed_) {
        Debug::LogError("A tween sequence cannot change once it has started, been placed or been killed");
        return false;
    }
    return true;
}

bool TweenSequence::CanPlace(const TweenPtr& tween) const {
    if (!CanChange()) return false;
    bool loop = false;
    // Walks up from this sequence through its parents, so neither the sequence itself nor one that
    // already holds it can be placed inside it.
    for (const Tween* p = this; p; p = p->parent_) loop = loop || p == tween.get();
    if (!tween || tween->parent_ || tween->entered_ || tween->killed_ || loop) {
        Debug::LogError("A tween can join a sequence only once, before it has run, while alive");
        return false;
    }
    return true;
}

void TweenSequence::Place(Entry entry) {
    duration_ = std::max(duration_, entry.start + entry.span);
    // upper_bound finds the spot behind entries with an equal start: with starts 0, 1, 1, 2 a new
    // 1 goes to index 3.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](float start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
}

TweenSequence& TweenSequence::Append(const TweenPtr& tween) { return Insert(duration_, tween); }

TweenSequence& TweenSequence::Insert(float at, const TweenPtr& tween) {
    if (!CanPlace(tween)) return *this;
    // Must come before TotalDuration is read below, since the span stored in the entry has to be
    // finite.
    if (tween->loops_ < 0) tween->loops_ = 1;
    tween->parent_ = this;
    Place({std::max(0.0f, at), static_cast<float>(tween->TotalDuration()), tween, nullptr});
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (CanChange()) duration_ += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    if (CanChange()) Place({std::max(0.0f, at), 0, nullptr, std::move(callback)});
    return *this;
}

void TweenSequence::Render(float from, float to, bool silent) {
    if (to >= from)
        RenderForwards(from, to, silent);
    else
        RenderBackwards(from, to, silent);
}

void TweenSequence::RenderForwards(float from, float to, bool silent) {
    for (size_t i = 0; i < entries_.size() && !killed_; ++i) {
        Entry& e = entries_[i];
        if (e.start > to) break;
        if (!e.tween) {
            // Forwards a callback fires for from < start <= to, and backwards for to <= start <
            // from, so one at 2 fires on a move from 1 to 2 but not again when play turns back
            // there.
            if (!silent && from < e.start && e.callback) e.callback();
            continue;
        }
        if (e.start + e.span < from) continue;  // ended before this move
        float local = std::clamp(to - e.start, 0.0f, e.span);
        if (e.tween->Goto(local, silent) && !silent) e.tween->FireComplete();
    }
}

void TweenSequence::RenderBackwards(float from, float to, bool silent) {
    for (size_t i = entries_.size(); i-- > 0 && !killed_;) {
        Entry& e = entries_[i];
        if (e.start > from) continue;         // not reached yet
        if (e.start + e.span < to) continue;  // stays at its end
        if (!e.tween) {
            if (!silent && to <= e.start && e.start < from && e.callback) e.callback();
            continue;
        }
        float local = std::clamp(to - e.start, 0.0f, e.span);
        if (silent && local <= 0)
            e.tween->Rewind();  // so that the next loop enters it afresh
        else
            e.tween->Goto(local, silent);
    }
}

void TweenSequence::OnKill() {
    for (Entry& e : entries_)
        if (e.tween) e.tween->MarkKilled();
}
