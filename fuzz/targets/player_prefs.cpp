// The settings store loader on any file text: it recovers what reads, and every entry it recovers can be
// read back by its key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    PlayerPrefs::OpenText(fuzz::Text(data, size));
    const PlayerPrefs::LoadReport& report = PlayerPrefs::LastLoad();
    const std::vector<std::string> keys = PlayerPrefs::Keys();
    if (static_cast<int>(keys.size()) != report.recovered) std::abort();
    for (const std::string& key : keys) {
        if (!PlayerPrefs::HasKey(key)) std::abort();
        (void)PlayerPrefs::GetString(key), (void)PlayerPrefs::GetInt(key), (void)PlayerPrefs::GetFloat(key);
    }
    PlayerPrefs::Reset();
    return 0;
}
