/*
 * Sends each log line to one of three places, chosen by two flags in a shared state: dropped, kept
 * in memory, or printed to stderr when neither flag is set.
 */
#include "engine/Debug.h"

#include <cstdio>

#include "engine/SingleInstance.h"

namespace {
struct LogState {
    bool capturing = false;
    bool discarding = false;
    std::vector<LogLine> lines;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Debug::Log(std::string_view text) { Write(false, text); }
void Debug::LogError(std::string_view text) { Write(true, text); }

void Debug::Write(bool error, std::string_view text) {
    LogState& s = State();
    // Tested before the text is copied, so a discarded line costs no allocation.
    if (s.discarding) return;
    if (s.capturing) {
        s.lines.push_back({error, std::string(text)});
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", error ? "ERROR: " : "", static_cast<int>(text.size()), text.data());
}

// Clears the kept lines for either value of on; Capture(false) therefore also returns to printing.
void Debug::Capture(bool on) {
    State().capturing = on;
    State().discarding = false;
    State().lines.clear();
}

void Debug::Discard() {
    State().capturing = false;
    State().discarding = true;
    State().lines.clear();
}

const std::vector<LogLine>& Debug::Lines() { return State().lines; }

bool Debug::Contains(std::string_view fragment) {
    for (const LogLine& line : State().lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::Reset() {
    State().capturing = false;
    State().discarding = false;
    State().lines.clear();
}

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Debug::Reset);
}  // namespace
