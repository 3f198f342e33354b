// The tracking record reader (file2's decrypted text): a record it accepts is written and read back, to
// the same text from the second round on (a start time that does not read keeps the time of day of the
// engine's creation, which a stored record loses: it is read as its day).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "progression/TrackingEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    TrackingEngine& engine = TrackingEngine::te();
    engine.CreateTrackedItems();
    if (!engine.FromJson(fuzz::Text(data, size))) return 0;
    const std::string written = engine.ToJson();
    engine.CreateTrackedItems();
    if (!engine.FromJson(written)) std::abort();
    const std::string normal = engine.ToJson();
    engine.CreateTrackedItems();
    if (!engine.FromJson(normal) || engine.ToJson() != normal) {
        std::fprintf(stderr, "the record %s reads back as %s\n", normal.c_str(), engine.ToJson().c_str());
        std::abort();
    }
    return 0;
}
