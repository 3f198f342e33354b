// The challenge record reader on any text: a record it accepts writes a text it accepts again, with the
// same tiles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "social/SocialCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    std::unique_ptr<SocialCache> record = SocialCache::FromJSON(fuzz::Text(data, size));
    if (!record) return 0;
    const std::string written = record->ToJSON();
    std::unique_ptr<SocialCache> again = SocialCache::FromJSON(written);
    if (!again || again->Count() != record->Count() || again->ToJSON() != written) std::abort();
    return 0;
}
