// The JSON reader's time and memory on large texts of the shapes the game stores: a settings store (an
// object holding one long list of three-text entries) and a record of counters (objects of objects of
// numbers and texts). Reports the peak of heap bytes the parse holds at once, per input byte (the input
// itself not counted), and heap allocations per input kilobyte.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "engine/Json.h"

namespace {

// A settings store of `entries` entries as the store writes it: hashed keys and base64 cipher texts.
std::string SettingsText(int entries) {
    std::string text = "{\"version\":1,\"entries\":[\n";
    for (int i = 0; i < entries; ++i) {
        char key[33];
        std::snprintf(key, sizeof key, "%08X%08X%08X%08X", static_cast<unsigned>(i) * 2654435761u,
                      static_cast<unsigned>(i) * 40503u + 7, static_cast<unsigned>(i) ^ 0x5bd1e995u,
                      static_cast<unsigned>(i));
        std::string cipher;
        const int length = 24 + (i % 5) * 20;  // 24 to 104 characters, as short and long entries are
        for (int k = 0; k < length; ++k)
            cipher.push_back(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 31 + k * 7) % 64]);
        text += std::string("[\"s\",\"") + key + "\",\"" + cipher + "==\"],\n";
    }
    text += "[\"s\",\"NN\",\"Elias_68\"]\n]}";
    return text;
}

// A record of `events` counters: each an object of a few numbers and texts.
std::string CountersText(int events) {
    std::string text = "{\"version\":\"3\",\"events\":{";
    for (int i = 0; i < events; ++i) {
        if (i) text += ',';
        text += "\"EVENT_" + std::to_string(i) + "\":{\"count\":" + std::to_string(i * 7 % 1000) +
                ",\"period\":\"day\",\"last\":\"2026-12-24T00:00:" + std::to_string(10 + i % 50) +
                "\",\"values\":[" + std::to_string(i % 9) + "," + std::to_string(i % 13) + "]}";
    }
    text += "}}";
    return text;
}

void Measure(benchmark::State& state, const std::string& text) {
    std::int64_t peak = 0, count = 0;
    for (auto _ : state) {
        const std::int64_t base = HeapLiveBytes();
        StartHeapPeak();
        const std::int64_t before = HeapAllocations();
        JsonParseResult result = Json::Parse(text);
        benchmark::DoNotOptimize(result);
        peak = HeapPeakBytes() - base;
        count = HeapAllocations() - before;
        if (!result) state.SkipWithError(result.error.c_str());
    }
    const double bytes = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["inputBytes"] = bytes;
    state.counters["peakBytesPerInputByte"] = static_cast<double>(peak) / bytes;
    state.counters["allocationsPerInputKB"] = static_cast<double>(count) * 1024 / bytes;
}

void BM_JsonSettingsStore(benchmark::State& state) {
    static const std::string text = SettingsText(static_cast<int>(state.range(0)));
    Measure(state, text);
}

void BM_JsonCountersRecord(benchmark::State& state) {
    static const std::string text = CountersText(static_cast<int>(state.range(0)));
    Measure(state, text);
}

}  // namespace

BENCHMARK(BM_JsonSettingsStore)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonCountersRecord)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
