/*
 * Turns an event's value into plain text by visiting the variant, with one template serving the
 * double and both integer types.
 */
#include "analytics/AnalyticsService.h"

#include <array>
#include <charconv>

namespace {

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    template <typename Number>
    std::string operator()(Number number) const {
        std::array<char, 32> buffer{};
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        // to_chars writes no terminating zero, so result.ptr marks the end.
        return std::string(buffer.data(), result.ptr);
    }
};

}  // namespace

std::string AnalyticsValueText(const AnalyticsEvent::Value& value) { return std::visit(ValueText{}, value); }
