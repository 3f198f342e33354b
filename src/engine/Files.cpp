#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Debug.h"

namespace fs = std::filesystem;

namespace {

fs::path& StoredDataPath() {
    static fs::path path;
    return path;
}

bool WriteFailed(const fs::path& path, const std::string& why) {
    Debug::LogError("Files: cannot write " + path.string() + ": " + why);
    return false;
}

// A name no other writer uses at the same moment: the process id and a counter.
fs::path TemporaryPathFor(const fs::path& path) {
    static unsigned long counter = 0;
    fs::path temp = path;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a chain of string additions here.
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-";
    name += std::to_string(getpid());
    name += '-';
    name += std::to_string(++counter);
    temp.replace_filename(name);
    return temp;
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool WriteAndSync(const fs::path& temp, std::string_view text, std::string& why) {
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = ok && std::fflush(file) == 0;
    ok = ok && fsync(fileno(file)) == 0;
    if (!ok) why = std::strerror(errno);
    if (std::fclose(file) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

void Files::SetDataPath(fs::path path) { StoredDataPath() = std::move(path); }

const fs::path& Files::DataPath() { return StoredDataPath(); }

void Files::Reset() { StoredDataPath().clear(); }

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Files: cannot open " + path.string());
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("Files: cannot read " + path.string());
        return std::nullopt;
    }
    return text;
}

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    if (path.filename().empty()) return WriteFailed(path, "not a file name");
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return WriteFailed(path, ec.message());
    }
    const fs::path temp = TemporaryPathFor(path);
    std::string why;
    if (!WriteAndSync(temp, text, why)) {
        fs::remove(temp, ec);
        return WriteFailed(path, why);
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return WriteFailed(path, ec.message());
    }
    SyncFolder(folder);
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Debug::LogError("Files: cannot delete " + path.string() + ": " + ec.message());
    return !fs::exists(fs::symlink_status(path, ec));
}
