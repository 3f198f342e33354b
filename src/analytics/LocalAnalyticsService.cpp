#include "analytics/LocalAnalyticsService.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

// Appends text as a JSON string (quotes, escapes, the C1 controls) without a temporary.
void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    JsonEscapeAppend(out, text);
    out.push_back('"');
}

struct AppendValue {
    std::string& out;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(const std::string& text) const { AppendQuoted(out, text); }
    template <typename Number>
    void operator()(Number number) const {
        // JSON has no NaN or infinity.
        if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(number)) {
                out += "null";
                return;
            }
        }
        std::array<char, 32> buffer{};
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        out.append(buffer.data(), result.ptr);
    }
};

void AppendLine(std::string& out, std::string_view utcIsoTime, std::string_view name,
                std::string_view parameterName, const AnalyticsEvent::Value& value) {
    out += "{\"time\":";
    AppendQuoted(out, utcIsoTime);
    out += ",\"name\":";
    AppendQuoted(out, name);
    out += ",\"parameter\":";
    if (std::holds_alternative<std::monostate>(value))
        out += "null";
    else
        AppendQuoted(out, parameterName);
    out += ",\"value\":";
    std::visit(AppendValue{out}, value);
    out += "}";
}

// A string value is passed by view (no copy) through this variant stand-in.
void AppendLine(std::string& out, std::string_view utcIsoTime, std::string_view name,
                std::string_view parameterName, std::string_view text) {
    out += "{\"time\":";
    AppendQuoted(out, utcIsoTime);
    out += ",\"name\":";
    AppendQuoted(out, name);
    out += ",\"parameter\":";
    AppendQuoted(out, parameterName);
    out += ",\"value\":";
    AppendQuoted(out, text);
    out += "}";
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService() { pending.reserve(BUFFER_BYTES); }

LocalAnalyticsService::~LocalAnalyticsService() {
    Flush();
    Close();
}

std::string LocalAnalyticsService::FormatLine(const AnalyticsEvent& event, const std::string& utcIsoTime) {
    std::string line;
    AppendLine(line, utcIsoTime, event.name, event.parameterName, event.value);
    return line;
}

// Appending, not the atomic whole-file write: the log only grows, and a crash can at worst cut its last
// lines (those since the last save point).
template <typename Format>
void LocalAnalyticsService::Append(const Format& format) {
    const std::filesystem::path& folder = Files::DataPath();
    if (folder.empty()) return;
    if (file != nullptr && folder != open) {  // the data folder moved: the earlier lines go to the old file
        Flush();
        Close();
    }

    const DateTime now = DateTime::UtcNow();
    char time[64];
    const int timeLength =
        std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", now.Year(), now.Month(),
                      now.Day(), now.Hour(), now.Minute(), now.Second(),
                      static_cast<long long>(now.Ticks() % DateTime::TICKS_PER_SECOND));
    const std::size_t start = pending.size();
    format(pending, std::string_view(time, static_cast<std::size_t>(timeLength)));
    pending.push_back('\n');
    const std::size_t lineBytes = pending.size() - start;

    if (file == nullptr && !Open()) {
        pending.clear();
        return;
    }
    const std::uintmax_t before = fileBytes + start;
    if (before > 0 && before + lineBytes > MAX_FILE_BYTES) {
        // The lines before this one finish the current file; this one starts the next.
        Write(start);
        Close();
        std::error_code error;
        std::filesystem::rename(folder / FILE_NAME, folder / PREVIOUS_FILE_NAME, error);
        if (!Open()) {
            pending.clear();
            return;
        }
    }
    if (pending.size() + LINE_ROOM > pending.capacity()) Flush();
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::string_view value) {
    Append(
        [&](std::string& out, std::string_view time) { AppendLine(out, time, name, parameterName, value); });
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    Append([&](std::string& out, std::string_view time) {
        AppendLine(out, time, name, parameterName, AnalyticsEvent::Value{value});
    });
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::int64_t value) {
    Append([&](std::string& out, std::string_view time) {
        AppendLine(out, time, name, parameterName, AnalyticsEvent::Value{value});
    });
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    Append([&](std::string& out, std::string_view time) {
        AppendLine(out, time, name, parameterName, AnalyticsEvent::Value{value});
    });
}

void LocalAnalyticsService::LogEvent(std::string_view name) {
    Append([&](std::string& out, std::string_view time) {
        AppendLine(out, time, name, {}, AnalyticsEvent::Value{});
    });
}

void LocalAnalyticsService::Flush() {
    if (pending.empty()) return;
    if (file == nullptr && !Open()) {
        pending.clear();
        return;
    }
    Write(pending.size());
    if (file != nullptr && std::fflush(file) != 0) Failed();
}

void LocalAnalyticsService::Write(std::size_t bytes) {
    if (bytes == 0) return;
    if (std::fwrite(pending.data(), 1, bytes, file) != bytes) Failed();
    fileBytes += bytes;
    pending.erase(0, bytes);
}

bool LocalAnalyticsService::Open() {
    const std::filesystem::path& folder = Files::DataPath();
    if (folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / FILE_NAME;
    file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        Failed();
        return false;
    }
    // Lines are gathered in `pending` and written in one piece: without stdio's own buffer as well, the
    // first write after an open (a flush inside a run) takes no memory.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    fileBytes = error ? 0 : size;
    open = folder;
    return true;
}

void LocalAnalyticsService::Close() {
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    fileBytes = 0;
}

void LocalAnalyticsService::Failed() {
    if (reportedFailure) return;
    reportedFailure = true;  // once: a folder that cannot be written would otherwise flood the log
    Debug::LogError("analytics: cannot write " + (Files::DataPath() / FILE_NAME).string());
}
