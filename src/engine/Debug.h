#pragma once
// The game's debug log: information and error lines, printed to stderr and kept for tests to read.
// Tests call Debug::Capture() to collect lines instead of printing them.
#include <string>
#include <string_view>
#include <vector>

struct LogLine {
    bool error = false;
    std::string text;
};

class Debug {
  public:
    static void Log(std::string_view text);
    static void LogError(std::string_view text);

    // Start keeping lines (and stop printing them); Lines() returns what was kept since.
    static void Capture(bool on = true);
    // Drop every line (neither printed nor kept) until Capture or Reset: for benchmarks, where keeping
    // the lines would cost what printing them does not.
    static void Discard();
    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view fragment);
    static void Reset();

  private:
    static void Write(bool error, std::string_view text);
};
