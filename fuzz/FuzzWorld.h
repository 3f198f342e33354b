#pragma once
// The world a fuzz target's reader runs in: a private data folder (records and stores a reader touches go
// there, never into the working folder), a fixed clock and a captured log, set up once per process.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"

namespace fuzz {

inline void PrepareWorld() {
    static const bool prepared = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "holdline-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        Files::SetDataPath(folder);
        // 2024-03-05 14:30 UTC, as the tests' records expect.
        DateTime::SetClockForTests(638'452'458'000'000'000);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Files::DataPath(), ignored);
        });
        return true;
    }();
    (void)prepared;
    Debug::Capture(true);  // also forgets the previous input's lines
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
