// The upgrades record reader: every level it reads is a valid level, and the record it writes reads back
// to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "progression/UpgradesManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    static UpgradesManager* manager = new UpgradesManager();
    manager->FromJson(fuzz::Text(data, size));
    for (const PowerUp& p : PowerUps::All()) {
        const int level = manager->Level(p.kind);
        if (level < 0 || level > UpgradesManager::MAX_LEVEL) std::abort();
        (void)manager->GetDurationInSeconds(p.kind);
    }
    const std::string written = manager->ToJson();
    manager->FromJson(written);
    if (manager->ToJson() != written) std::abort();
    return 0;
}
