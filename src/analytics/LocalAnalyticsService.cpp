#include "analytics/LocalAnalyticsService.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

std::string JsonValueOf(const AnalyticsEvent::Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return "null";
    if (const std::string* text = std::get_if<std::string>(&value)) return JsonQuoted(*text);
    // JSON has no NaN or infinity.
    if (const double* number = std::get_if<double>(&value); number != nullptr && !std::isfinite(*number))
        return "null";
    return AnalyticsValueText(value);
}

}  // namespace

std::string LocalAnalyticsService::FormatLine(const AnalyticsEvent& event, const std::string& utcIsoTime) {
    std::string line =
        "{\"time\":" + JsonQuoted(utcIsoTime) + ",\"name\":" + JsonQuoted(event.name) + ",\"parameter\":";
    line += event.HasParameter() ? JsonQuoted(event.parameterName) : "null";
    line += ",\"value\":" + JsonValueOf(event.value) + "}";
    return line;
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::string_view value) {
    Append({std::string(name), std::string(parameterName), std::string(value)});
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    Append({std::string(name), std::string(parameterName), value});
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::int64_t value) {
    Append({std::string(name), std::string(parameterName), value});
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    Append({std::string(name), std::string(parameterName), value});
}

void LocalAnalyticsService::LogEvent(std::string_view name) { Append({std::string(name), {}, {}}); }

// Appending, not the atomic whole-file write: the log only grows, and a crash can at worst cut its last line.
void LocalAnalyticsService::Append(const AnalyticsEvent& event) {
    const std::filesystem::path& folder = Files::DataPath();
    if (folder.empty()) return;
    std::string line = FormatLine(event, DateTime::UtcNow().ToIsoText() + "Z") + "\n";
    std::filesystem::path path = folder / FILE_NAME;

    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > 0 && size + line.size() > MAX_FILE_BYTES)
        std::filesystem::rename(path, folder / PREVIOUS_FILE_NAME, error);

    std::filesystem::create_directories(folder, error);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out && !reportedFailure) {
        reportedFailure = true;  // once: a folder that cannot be written would otherwise flood the log
        Debug::LogError("analytics: cannot write " + path.string());
    }
}
