#pragma once
// A fresh folder under the system's temporary folder for one test, removed again at the end: its name joins
// a prefix, the process id and a random number, so that tests of two builds running at once never share one.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix) {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(random()));
            // create_directory is false when the folder already exists: then try another name.
            if (std::filesystem::create_directories(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

  private:
    std::filesystem::path path_;
};
