#include "analytics/TalvikAnalytics.h"

#include <string>

#include "analytics/LocalAnalyticsService.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"

namespace {

std::unique_ptr<AnalyticsService>& Current() {
    static std::unique_ptr<AnalyticsService> service = std::make_unique<LocalAnalyticsService>();
    return service;
}

void LogEventLine(std::string_view name, std::string_view parameterName, const std::string& value) {
    std::string line = "Analytics event: ";
    line += name;
    line += " (";
    line += parameterName;
    line += " = ";
    line += value;
    line += ")";
    Debug::Log(line);
}

}  // namespace

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName,
                               std::string_view value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, std::string(value));
}

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, AnalyticsValueText(value));
}

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, AnalyticsValueText(value));
}

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, AnalyticsValueText(value));
}

void TalvikAnalytics::LogEvent(std::string_view name) {
    Service().LogEvent(name);
    Debug::Log("Analytics event: " + std::string(name));
}

void TalvikAnalytics::SetService(std::unique_ptr<AnalyticsService> service) {
    Current() = service ? std::move(service) : std::make_unique<LocalAnalyticsService>();
}

AnalyticsService& TalvikAnalytics::Service() { return *Current(); }

void TalvikAnalytics::ResetService() { Current() = std::make_unique<LocalAnalyticsService>(); }

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&TalvikAnalytics::ResetService);
}  // namespace
