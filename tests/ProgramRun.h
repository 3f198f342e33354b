#pragma once
// Plays the holdline program headless for program tests: writes the input script, starts the program with its
// own data folder and report in the test's folder, checks the exit status and reads the report back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "engine/Json.h"

// The exit status of a shell command (its output discarded), -1 when it did not exit normally.
inline int ExitStatus(const std::string& command) {
    const int raw = std::system((command + " > /dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A parsed value written back, compact and with its members in order, for comparing two values.
inline std::string CompactText(const JsonValue& v) {
    if (v.IsScalar()) return JsonQuoted(v.Text());
    std::string out;
    if (v.IsArray()) {
        for (const JsonValue& item : v.Items()) out += (out.empty() ? "" : ",") + CompactText(item);
        return "[" + out + "]";
    }
    if (v.IsObject()) {
        for (const JsonMember& m : v.Members())
            out += (out.empty() ? "" : ",") + JsonQuoted(m.key) + ":" + CompactText(m.value);
        return "{" + out + "}";
    }
    return "null";
}

class ProgramRun {
  public:
    // `options` go to every run (a seed, a fixed step, --no-ads ...).
    ProgramRun(std::filesystem::path folder, std::string options)
        : dir_(std::move(folder)), options_(std::move(options)) {}

    // Plays `script` for `frames` frames with the shared options and `extra`, and returns the report's text
    // ("" when there is none). Files are named after `name`; the data folder is `<name>-data` unless `data`
    // names one that several runs share.
    std::string PlayText(const std::string& name, int frames, const std::string& script,
                         const std::string& extra = "", const std::string& data = "") const {
        const std::filesystem::path scriptPath = dir_ / (name + ".txt");
        const std::filesystem::path reportPath = dir_ / (name + ".json");
        std::ofstream(scriptPath) << script;
        const std::string command = std::string(HOLDLINE_BINARY) + " --headless " + options_ + " --frames " +
                                    std::to_string(frames) + " --data-dir " +
                                    DataFolder(data.empty() ? name : data) + " --input " +
                                    scriptPath.string() + " --report " + reportPath.string() + " " + extra;
        EXPECT_EQ(ExitStatus(command), 0) << command;
        return Files::ReadAllText(reportPath.string()).value_or("");
    }

    // The same, with the report parsed.
    JsonValue Play(const std::string& name, int frames, const std::string& script,
                   const std::string& extra = "", const std::string& data = "") const {
        return Parse(PlayText(name, frames, script, extra, data));
    }

    static JsonValue Parse(const std::string& text) {
        JsonParseResult parsed = Json::Parse(text);
        EXPECT_TRUE(parsed) << "report: " << text.substr(0, 200);
        return parsed.value;
    }

    // The data folder of a run name (or a shared data name), for tests that look into the stores.
    std::string DataFolder(const std::string& name) const { return (dir_ / (name + "-data")).string(); }
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::string options_;
};
