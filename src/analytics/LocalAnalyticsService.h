#pragma once
// The desktop analytics service: each event becomes one JSON line {"time","name","parameter","value"}
// appended to analytics.jsonl in the data folder. Past MAX_FILE_BYTES the file moves to analytics.1.jsonl
// (replacing the one before) and a new one starts. Without a data folder nothing is written.
// Lines gather in a kept buffer and go to the kept-open file at Flush (save points, quit), when the buffer
// fills and at destruction, so that an event in play costs no allocation and no file open.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "analytics/AnalyticsService.h"

class LocalAnalyticsService : public AnalyticsService {
  public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;
    static constexpr std::size_t BUFFER_BYTES = 16 * 1024;
    static constexpr std::size_t LINE_ROOM = 1024;  // written out when less room than this is left
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* PREVIOUS_FILE_NAME = "analytics.1.jsonl";

    LocalAnalyticsService();
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int value) override;
    void LogEvent(std::string_view name) override;
    void Flush() override;

    // The JSON line (without its line feed) for an event at a UTC time.
    static std::string FormatLine(const AnalyticsEvent& event, const std::string& utcIsoTime);

  private:
    // Formats one line (given the time) into the buffer, then moves the file aside or writes as needed.
    template <typename Format>
    void Append(const Format& format);
    void Write(std::size_t bytes);  // the first bytes of pending to the file
    bool Open();
    void Close();
    void Failed();

    std::string pending;         // whole lines not yet written
    std::filesystem::path open;  // the data folder the file was opened in
    std::FILE* file = nullptr;
    std::uintmax_t fileBytes = 0;  // on disk, not counting pending
    bool reportedFailure = false;
};
