// The challenge link reader on any text, and the record it carries through the record reader; a link it
// reads composes back into a link that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "social/ChallengeLink.h"
#include "social/SocialCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    const ChallengeLinkResult read = ChallengeLink::Read(fuzz::Text(data, size));
    (void)ChallengeLink::LooksLikeLink(fuzz::Text(data, size));
    if (!read.ok) return 0;
    const auto game = read.data.customData.find(std::string(ChallengeLink::GAME_KEY));
    if (game == read.data.customData.end()) return 0;
    (void)SocialCache::FromJSON(game->second);
    const ChallengeLinkResult again = ChallengeLink::Read(ChallengeLink::Compose(game->second));
    const auto gameAgain = again.data.customData.find(std::string(ChallengeLink::GAME_KEY));
    if (!again.ok || gameAgain == again.data.customData.end() || gameAgain->second != game->second)
        std::abort();
    return 0;
}
