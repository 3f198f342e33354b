// The daily challenge record reader: any text gives a sound state (faults listed), which it writes as a
// record that reads back without a fault, to the same text from the second round on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "daily/CharsConroller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    static CharsConroller* daily = new CharsConroller();
    (void)daily->FromJson(fuzz::Text(data, size));
    const std::string written = daily->ToJson();
    for (const std::string& fault : daily->FromJson(written)) {
        std::fprintf(stderr, "the written record %s does not read back: %s\n", written.c_str(),
                     fault.c_str());
        std::abort();
    }
    // A date read back is the day alone (a written "long ago" keeps its time of day): one more round
    // must change nothing.
    const std::string normal = daily->ToJson();
    if (!daily->FromJson(normal).empty() || daily->ToJson() != normal) {
        std::fprintf(stderr, "the record %s reads back as %s\n", normal.c_str(), daily->ToJson().c_str());
        std::abort();
    }
    return 0;
}
