#pragma once
// Memory for routine frames: freed frames are kept per size class and handed out again, so starting a
// routine in steady play takes no new heap memory. Each thread keeps its own lists.
#include <cstddef>

class RoutineFrames {
  public:
    // Frames above this size come from the heap every time.
    static constexpr std::size_t MAX_POOLED = 4096;

    static void* Allocate(std::size_t size);
    // `size` must be the size given to Allocate.
    static void Free(void* frame, std::size_t size) noexcept;
    // Returns the kept frames of this thread to the heap.
    static void Trim() noexcept;
    // How many frames this thread keeps for reuse.
    static std::size_t KeptCount() noexcept;
};
