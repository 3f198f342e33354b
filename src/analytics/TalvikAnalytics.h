#pragma once
// The facade every part of the game reports usage events through. Each call goes unchanged to the analytics
// service and writes one log line naming the event. The service is the local file service unless a caller
// (a test, the app) installs another.
#include <cstdint>
#include <memory>
#include <string_view>

#include "analytics/AnalyticsService.h"

class TalvikAnalytics {
  public:
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameterName, double value);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value);
    static void LogEvent(std::string_view name, std::string_view parameterName, int value);
    static void LogEvent(std::string_view name);
    // Writes out the events the service holds; called at every save point and at quit.
    static void Flush();

    static void SetService(std::unique_ptr<AnalyticsService> service);
    static AnalyticsService& Service();
    static void ResetService();  // back to a fresh LocalAnalyticsService
};
