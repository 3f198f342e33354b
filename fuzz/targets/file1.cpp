// The reader of the beaten challenges (file1's decrypted text) on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "social/ChallengeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    std::string error;
    (void)ChallengeManager::ReadText(fuzz::Text(data, size), &error);
    return 0;
}
