#pragma once
// The JSON object a run writes at exit (--report): "frames" and "size" from the app, and whatever the game
// adds. Members keep the order they were first set in; setting a member again replaces its value.
// Providers run just before the report is written, so they can report the state at the end of the run:
//
//     report.AddProvider([&](Report& r) { r.Set("distance", controller.distance); });
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Report {
  public:
    void Set(std::string_view key, double value);
    void Set(std::string_view key, std::int64_t value);
    void Set(std::string_view key, int value) { Set(key, static_cast<std::int64_t>(value)); }
    void Set(std::string_view key, bool value);
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, const std::vector<double>& values);
    // A value that is already JSON text (an object, an array of objects ...), inserted as it is.
    void SetJson(std::string_view key, std::string json);
    bool Has(std::string_view key) const;
    // The JSON text of a member, or "" when absent.
    std::string Get(std::string_view key) const;

    void AddProvider(std::function<void(Report&)> provider) { providers_.push_back(std::move(provider)); }
    // Runs the providers (once).
    void Collect();
    std::string ToJson() const;
    // Collects, then writes the file (replacing it atomically). False when it could not be written.
    bool Write(const std::string& path);

    static std::string Quote(std::string_view text);
    static std::string Number(double value);

  private:
    std::vector<std::pair<std::string, std::string>> members_;
    std::vector<std::function<void(Report&)>> providers_;
    bool collected_ = false;
};
