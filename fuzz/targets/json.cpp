// The JSON reader on any text: it never crashes, and every scalar it reads survives the escaper and a
// second read unchanged.
#include "engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"

namespace {
void Walk(const JsonValue& value, int depth) {
    if (depth > JSON_MAX_DEPTH + 1) std::abort();  // the reader promised to refuse deeper input
    if (value.IsScalar()) {
        (void)value.AsInt(), (void)value.AsInt64(), (void)value.AsFloat(), (void)value.AsDouble();
        (void)value.AsBool();
        JsonParseResult again = Json::Parse(JsonQuoted(value.Text()));
        if (!again.ok || !again.value.IsScalar() || again.value.Text() != value.Text()) std::abort();
    }
    for (const JsonValue& item : value.Items()) Walk(item, depth + 1);
    for (const JsonMember& member : value.Members()) {
        if (value.Find(member.key) == nullptr) std::abort();
        Walk(member.value, depth + 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    JsonParseResult parsed = Json::Parse(fuzz::Text(data, size));
    if (parsed.ok)
        Walk(parsed.value, 0);
    else if (parsed.position > size)
        std::abort();
    return 0;
}
