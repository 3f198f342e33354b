/*
 * Keeps messages in a ring: Push writes behind the last one and PopInto takes from the head. Slots
 * are reused, not destroyed.
 */
#include "ui/ProgressQueue.h"

#include <utility>

namespace {

ProgressItem EmptySlot(std::size_t textBytes) {
    ProgressItem item(ProgressItemType::DC_LETTER_COLLECTED, "", "");
    item.Data.reserve(textBytes);
    return item;
}

}  // namespace

ProgressQueue::ProgressQueue(std::size_t slots, std::size_t textBytes) : textBytes_(textBytes) {
    slots_.reserve(slots > 0 ? slots : 1);
    // Runs to the capacity, which may exceed the request, so every reserved slot exists with its
    // text room.
    for (std::size_t i = 0; i < slots_.capacity(); ++i) slots_.push_back(EmptySlot(textBytes));
}

ProgressItem& ProgressQueue::Push(ProgressItemType type) {
    if (count_ == slots_.size()) {
        // Full: a ring twice the size, the waiting messages first in their order.
        std::vector<ProgressItem> grown;
        grown.reserve(slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i)
            grown.push_back(std::move(slots_[(head_ + i) % slots_.size()]));
        while (grown.size() < grown.capacity()) grown.push_back(EmptySlot(textBytes_));
        slots_ = std::move(grown);
        head_ = 0;
    }
    // With 8 slots, head 6 and 3 waiting, the new message goes to slot 1. The returned reference
    // is valid until a later Push grows the ring.
    ProgressItem& slot = slots_[(head_ + count_) % slots_.size()];
    ++count_;
    slot.Type = type;
    slot.Data.clear();
    slot.Data2.clear();
    return slot;
}

void ProgressQueue::PopInto(ProgressItem& into) {
    if (count_ == 0) return;
    ProgressItem& first = slots_[head_];
    into.Type = first.Type;
    std::swap(into.Data, first.Data);
    std::swap(into.Data2, first.Data2);
    head_ = (head_ + 1) % slots_.size();
    --count_;
}
