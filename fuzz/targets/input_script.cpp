// The input script parser on any text: it accepts or names a bad line, and what it accepts is in frame
// order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    std::string error;
    const InputScript script = InputScript::Parse(fuzz::Text(data, size), &error);
    if (!error.empty()) return 0;
    long long frame = 1;
    for (const ScriptEvent& event : script.events()) {
        if (event.frame < frame) std::abort();
        frame = event.frame;
    }
    return 0;
}
