#pragma once
// The analytics service behind TalvikAnalytics: an event name with at most one named parameter whose value
// is a string, a double, a 64-bit or a 32-bit integer.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, double value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, int value) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    // Puts any events the service still holds where they are kept (a file, the network).
    virtual void Flush() {}
};

// One event as a service received it; value is monostate for a name-only event.
struct AnalyticsEvent {
    using Value = std::variant<std::monostate, std::string, double, std::int64_t, int>;

    std::string name;
    std::string parameterName;
    Value value;

    bool HasParameter() const { return !std::holds_alternative<std::monostate>(value); }
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

// The value as plain text: the string itself, numbers in their shortest exact decimal form, "" for none.
std::string AnalyticsValueText(const AnalyticsEvent::Value& value);
