// The wallet record reader (the secured setting's decrypted text): no balance it reads is negative, and a
// wallet it reads is written and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "progression/CurrencyController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    CurrencyController& wallet = CurrencyController::cc();
    wallet.Reset();
    if (!wallet.FromJson(fuzz::Text(data, size))) return 0;
    if (wallet.Coins() < 0 || wallet.Gems() < 0) std::abort();
    const std::string written = wallet.ToJson();
    wallet.Reset();
    if (!wallet.FromJson(written) || wallet.ToJson() != written) std::abort();
    return 0;
}
