#pragma once
// A counting global operator new for benchmark programs: include it in exactly one source of a program,
// then read HeapAllocations() before and after the measured work; HeapLiveBytes() and HeapPeakBytes() give
// the heap bytes held now and at most since StartHeapPeak() (glibc's usable sizes). With the environment
// variable HOLDLINE_BENCH_ALLOC_TRACE set, the allocations between TraceHeapFrom and TraceHeapEnd print
// their call stacks to stderr (see the README's benchmark section).
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations{0}, liveBytes{0}, peakBytes{0};
std::atomic<bool> tracing{false};

}  // namespace

inline std::int64_t HeapAllocations() { return allocations.load(); }
inline std::int64_t HeapLiveBytes() { return liveBytes.load(); }
inline std::int64_t HeapPeakBytes() { return peakBytes.load(); }
// The peak from here on starts at what is held now.
inline void StartHeapPeak() { peakBytes.store(liveBytes.load()); }

inline bool HeapTraceWanted() {
    static const bool wanted = std::getenv("HOLDLINE_BENCH_ALLOC_TRACE") != nullptr;
    return wanted;
}
// "FRAME n", then for every counted allocation until TraceHeapEnd "ALLOC", its stack as glibc's
// backtrace_symbols_fd prints it (binary(+offset) for addr2line), and "END".
inline void TraceHeapFrom(long frame) {
    if (!HeapTraceWanted()) return;
    std::fprintf(stderr, "FRAME %ld\n", frame);
    void* first[2];
    backtrace(first, 2);  // the unwinder loads on its first use, which allocates: not in the frame
    tracing.store(true);
}
inline void TraceHeapEnd() { tracing.store(false); }
// "STEADY n": the benchmark counted frame n as steady play.
inline void TraceHeapSteady(long frame) {
    if (HeapTraceWanted()) std::fprintf(stderr, "STEADY %ld\n", frame);
}

namespace {

void* Counted(void* p) {
    if (!p) return nullptr;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed)) {
        static thread_local bool inside = false;  // backtrace itself may allocate
        if (!inside) {
            inside = true;
            void* frames[40];
            int n = backtrace(frames, 40);
            (void)!write(2, "ALLOC\n", 6);
            backtrace_symbols_fd(frames, n, 2);
            (void)!write(2, "END\n", 4);
            inside = false;
        }
    }
    const auto size = static_cast<std::int64_t>(malloc_usable_size(p));
    const std::int64_t now = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void* Allocate(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    auto a = static_cast<std::size_t>(align);
    return Counted(std::aligned_alloc(a, (size + a - 1) / a * a));
}

void Release(void* p) {
    if (!p) return;
    liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = AllocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
// Every pointer here came from malloc or aligned_alloc above, which free releases.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
