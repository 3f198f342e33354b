// The mission record reader (file3's decrypted text), as the mission controller loads it: a record it
// accepts is written and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "engine/Json.h"
#include "progression/MissionController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    static MissionController* controller = new MissionController();
    const JsonParseResult parsed = Json::Parse(fuzz::Text(data, size));
    if (!parsed || !parsed.value.IsObject()) return 0;
    if (!controller->FromJson(parsed.value)) return 0;
    const std::string written = controller->ToJson();
    const JsonParseResult again = Json::Parse(written);
    if (!again || !controller->FromJson(again.value) || controller->ToJson() != written) std::abort();
    return 0;
}
