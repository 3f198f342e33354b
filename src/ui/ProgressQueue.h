#pragma once
// The drop-down's waiting messages, first first, in a ring of slots that keep their texts' room: a message
// queued in the middle of a run takes no new memory once the slots have held texts of its length.
#include <cstddef>
#include <vector>

#include "ui/ProgressItem.h"

class ProgressQueue {
  public:
    // Room for `slots` messages (more grow the ring) with texts of up to textBytes each.
    explicit ProgressQueue(std::size_t slots = 8, std::size_t textBytes = 256);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ProgressItem& front() const { return slots_[head_]; }

    // A new last message of this kind with empty texts, for the caller to fill.
    ProgressItem& Push(ProgressItemType type);
    // Swaps the first message into `into` (whose texts' room goes back to the ring) and drops it from the
    // queue. Nothing happens when the queue is empty.
    void PopInto(ProgressItem& into);

  private:
    std::vector<ProgressItem> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::size_t textBytes_;
};
