/*
 * Each LogEvent overload copies its views into an owning AnalyticsEvent, so a recorded event
 * outlives the caller's buffers, and the overload called decides which alternative its value
 * holds.
 */
#pragma once
// A test double of the analytics service that keeps every event it receives, in order.
#include <vector>

#include "analytics/AnalyticsService.h"

class RecordingAnalyticsService : public AnalyticsService {
  public:
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override {
        events.push_back({std::string(name), std::string(parameterName), std::string(value)});
    }
    void LogEvent(std::string_view name, std::string_view parameterName, double value) override {
        events.push_back({std::string(name), std::string(parameterName), value});
    }
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) override {
        events.push_back({std::string(name), std::string(parameterName), value});
    }
    void LogEvent(std::string_view name, std::string_view parameterName, int value) override {
        events.push_back({std::string(name), std::string(parameterName), value});
    }
    // The empty braces leave the value as monostate, so HasParameter() is false here, while an
    // event logged with an empty string value still has a parameter.
    void LogEvent(std::string_view name) override { events.push_back({std::string(name), {}, {}}); }

    std::vector<AnalyticsEvent> events;
};
