#pragma once
// The desktop analytics service: each event becomes one JSON line {"time","name","parameter","value"}
// appended to analytics.jsonl in the data folder. Past MAX_FILE_BYTES the file moves to analytics.1.jsonl
// (replacing the one before) and a new one starts. Without a data folder nothing is written.
#include <cstdint>
#include <filesystem>

#include "analytics/AnalyticsService.h"

class LocalAnalyticsService : public AnalyticsService {
  public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* PREVIOUS_FILE_NAME = "analytics.1.jsonl";

    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int value) override;
    void LogEvent(std::string_view name) override;

    // The JSON line (without its line feed) for an event at a UTC time.
    static std::string FormatLine(const AnalyticsEvent& event, const std::string& utcIsoTime);

  private:
    void Append(const AnalyticsEvent& event);
    bool reportedFailure = false;
};
