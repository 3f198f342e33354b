/*
 * Forwards each event to the one current service, then writes a matching line to the debug log.
 * The service is made on first use as a LocalAnalyticsService and stays until SetService or
 * ResetService replaces it. Numbers reach the service in their own type; just the log line takes
 * them as text.
 */
#include "analytics/TalvikAnalytics.h"

#include <array>
#include <charconv>
#include <string>

#include "analytics/LocalAnalyticsService.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"

namespace {

// Returns the owning pointer by reference, so assigning through it installs the new service and
// destroys the old one.
std::unique_ptr<AnalyticsService>& Current() {
    static std::unique_ptr<AnalyticsService> service = std::make_unique<LocalAnalyticsService>();
    return service;
}

// One kept buffer per thread: once grown, a log line costs no allocation.
void LogEventLine(std::string_view name, std::string_view parameterName, std::string_view value) {
    thread_local std::string line;
    line.assign("Analytics event: ");
    line += name;
    line += " (";
    line += parameterName;
    line += " = ";
    line += value;
    line += ")";
    Debug::Log(line);
}

// A number in its shortest exact decimal form, without a heap string.
struct NumberText {
    template <typename Number>
    explicit NumberText(Number number)
        : end(std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr) {}
    std::string_view view() const { return {buffer.data(), static_cast<std::size_t>(end - buffer.data())}; }
    // Must stay declared before end: members initialise in declaration order, and the initialiser
    // of end writes the digits in here, which a later {} would wipe.
    std::array<char, 32> buffer{};
    char* end;
};

}  // namespace

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName,
                               std::string_view value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, value);
}

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    Service().LogEvent(name, parameterName, value);
    // The temporary NumberText lives until this whole statement ends, so the view into its buffer
    // holds during the call.
    LogEventLine(name, parameterName, NumberText(value).view());
}

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, NumberText(value).view());
}

void TalvikAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    Service().LogEvent(name, parameterName, value);
    LogEventLine(name, parameterName, NumberText(value).view());
}

void TalvikAnalytics::LogEvent(std::string_view name) {
    Service().LogEvent(name);
    thread_local std::string line;
    line.assign("Analytics event: ");
    line += name;
    Debug::Log(line);
}

void TalvikAnalytics::Flush() { Service().Flush(); }

void TalvikAnalytics::SetService(std::unique_ptr<AnalyticsService> service) {
    // Null installs a fresh local service, so Current() is never left empty. The replaced service
    // is destroyed here, which makes a LocalAnalyticsService write its pending lines, and
    // references taken earlier from Service() no longer hold.
    Current() = service ? std::move(service) : std::make_unique<LocalAnalyticsService>();
}

AnalyticsService& TalvikAnalytics::Service() { return *Current(); }

void TalvikAnalytics::ResetService() { Current() = std::make_unique<LocalAnalyticsService>(); }

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&TalvikAnalytics::ResetService);
}  // namespace
