#include "engine/SingleInstance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Debug.h"

namespace {
std::vector<Globals::ResetFunction>& Resets() {
    static std::vector<Globals::ResetFunction> resets;
    return resets;
}
}  // namespace

bool Globals::AtReset(ResetFunction reset) {
    std::vector<ResetFunction>& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    return true;
}

void Globals::LogRefused(const char* what) {
    Debug::LogError(std::string("A second ") + what + " was refused; the first one stays");
}

void ResetGlobals() {
    // A reset may register another (a slot first set while resetting): walk by index, newest first.
    for (std::size_t i = Resets().size(); i-- > 0;) Resets()[i]();
}
