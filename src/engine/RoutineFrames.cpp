#include "engine/RoutineFrames.h"

#include <array>
#include <new>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/SingleInstance.h"

namespace {

constexpr std::size_t GRAIN = 64;
constexpr std::size_t CLASSES = RoutineFrames::MAX_POOLED / GRAIN;

// In the sanitised build a kept frame is poisoned apart from its link, so a use after the end of a routine
// is still caught there.
#if defined(__SANITIZE_ADDRESS__)
void Poison(void* frame, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(frame, bytes); }
void Unpoison(void* frame, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(frame, bytes); }
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

struct FreeFrame {
    FreeFrame* next;
};

// No destructor: a routine ended by a static object's destructor after the thread's end still finds its
// lists. Whatever a thread keeps at its end stays with the process (Trim returns it earlier).
struct Lists {
    std::array<FreeFrame*, CLASSES> heads{};
    std::size_t kept = 0;
    void Clear() noexcept {
        for (FreeFrame*& head : heads)
            while (head) {
                FreeFrame* f = head;
                head = f->next;
                ::operator delete(f);  // the heap takes its blocks back poisoned or not
            }
        kept = 0;
    }
};

thread_local Lists lists;

// The class of a size: frames of 1 ... 64 bytes are class 0, 65 ... 128 class 1, and so on.
std::size_t ClassOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    if (size == 0 || size > MAX_POOLED) return ::operator new(size);
    const std::size_t k = ClassOf(size);
    if (FreeFrame* f = lists.heads[k]) {
        lists.heads[k] = f->next;
        --lists.kept;
        Unpoison(f, (k + 1) * GRAIN);
        return f;
    }
    return ::operator new((k + 1) * GRAIN);
}

void RoutineFrames::Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > MAX_POOLED) {
        ::operator delete(frame);
        return;
    }
    const std::size_t k = ClassOf(size);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = lists.heads[k];
    lists.heads[k] = f;
    ++lists.kept;
    Poison(static_cast<char*>(frame) + sizeof(FreeFrame), (k + 1) * GRAIN - sizeof(FreeFrame));
}

void RoutineFrames::Trim() noexcept { lists.Clear(); }

std::size_t RoutineFrames::KeptCount() noexcept { return lists.kept; }

namespace {
// Part of ResetGlobals: the kept frames go back to the heap.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&RoutineFrames::Trim);
}  // namespace
