/*
 * Turns each value into JSON text the moment it is set and keeps that text under its key. The
 * typed setters all end in SetJson, the one place that changes the members. Writing first runs the
 * providers, which add members through the same setters, and then joins the stored texts as they
 * are. Text handed to SetJson must therefore be valid JSON already.
 */
#include "app/Report.h"

#include <cmath>
#include <cstdio>

#include "engine/Files.h"
#include "engine/Json.h"

std::string Report::Quote(std::string_view text) {
    // Appended piece by piece: "literal" + string trips GCC 12's false -Wrestrict alarm.
    std::string out(1, '"');
    out += JsonEscape(text);
    out += '"';
    return out;
}

std::string Report::Number(double value) {
    if (!std::isfinite(value)) return "null";
    // Whole numbers print in full: 1234567890 stays as it is, where %.9g would give
    // 1.23456789e+09. The 1e15 bound also keeps the cast well inside the range of long long.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", value);
    return buf;
}

void Report::SetJson(std::string_view key, std::string json) {
    for (auto& [k, v] : members_)
        if (k == key) {
            v = std::move(json);
            return;
        }
    members_.emplace_back(std::string(key), std::move(json));
}

void Report::Set(std::string_view key, double value) { SetJson(key, Number(value)); }
void Report::Set(std::string_view key, std::int64_t value) { SetJson(key, std::to_string(value)); }
void Report::Set(std::string_view key, bool value) { SetJson(key, value ? "true" : "false"); }
void Report::Set(std::string_view key, std::string_view value) { SetJson(key, Quote(value)); }

void Report::Set(std::string_view key, const std::vector<double>& values) {
    std::string json = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) json += ',';
        json += Number(values[i]);
    }
    json += ']';
    SetJson(key, std::move(json));
}

bool Report::Has(std::string_view key) const {
    for (auto& [k, v] : members_)
        if (k == key) return true;
    return false;
}

std::string Report::Get(std::string_view key) const {
    for (auto& [k, v] : members_)
        if (k == key) return v;
    return "";
}

void Report::Collect() {
    if (collected_) return;
    // Set before the loop, so a provider that itself calls Collect does not start the providers
    // again.
    collected_ = true;
    for (auto& p : providers_) p(*this);
}

std::string Report::ToJson() const {
    std::string out = "{";
    for (size_t i = 0; i < members_.size(); ++i) {
        if (i) out += ',';
        out += "\n  ";
        out += Quote(members_[i].first);
        out += ": ";
        out += members_[i].second;
    }
    return out + (members_.empty() ? "}\n" : "\n}\n");
}

bool Report::Write(const std::string& path) {
    Collect();
    return Files::WriteAllText(path, ToJson());
}
