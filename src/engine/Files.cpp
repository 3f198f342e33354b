#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/SingleInstance.h"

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

constexpr std::string_view TEMP_MARK = ".tmp-";
constexpr std::string_view DAMAGED_MARK = ".damaged-";
constexpr int TEMP_ATTEMPTS = 16;

// The texts of a write's paths, kept from one write to the next: a save point inside a run (a crash) writes
// its file without taking memory for them.
struct WritePaths {
    std::string folder;  // the folder's text, as parent_path gives it ("" for the current folder)
    std::string temp;    // the temporary file beside the target
};

WritePaths& KeptPaths() {
    thread_local WritePaths paths;
    return paths;
}

// The folder part of a path that has a file name: everything before the last separator, without the
// separators in front of the name, or the root itself.
void FolderText(const std::string& path, std::string& out) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        out.clear();
        return;
    }
    std::size_t end = slash;
    while (end > 0 && path[end - 1] == '/') --end;
    out.assign(path, 0, end == 0 ? 1 : end);
}

// A name no other writer picks: the process id and 64 random bits, so that a file left behind by a killed
// process that had the same id cannot collide with it. The caller creates it exclusively and draws again
// when it exists after all.
void TemporaryPathFor(const std::string& path, std::string& out) {
    static std::mt19937_64 bits{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                std::random_device{}() ^ static_cast<std::uint64_t>(getpid())};
    const std::size_t nameStart = path.find_last_of('/') + 1;  // 0 without a separator
    char tail[48];
    const int n =
        std::snprintf(tail, sizeof tail, "%.*s%d-%016llx", static_cast<int>(TEMP_MARK.size()),
                      TEMP_MARK.data(), static_cast<int>(getpid()), static_cast<unsigned long long>(bits()));
    out.assign(path, 0, nameStart);
    out += '.';
    out.append(path, nameStart, std::string::npos);
    out.append(tail, static_cast<std::size_t>(n));
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// False with errno EEXIST when temp exists already: the caller draws another name.
bool WriteAndSync(const std::string& temp, std::string_view text, std::string& why) {
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        ok = written > 0;
        if (ok) done += static_cast<std::size_t>(written);
    }
    ok = ok && fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    if (close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

void Files::SetDataPath(fs::path path) { StoredDataPath() = std::move(path); }

const fs::path& Files::DataPath() { return StoredDataPath(); }

void Files::Reset() { StoredDataPath().clear(); }

std::optional<std::string> Files::ReadAllText(const fs::path& path, std::uintmax_t maxBytes,
                                              ReadFailure* why) {
    auto fail = [&](ReadFailure failure) -> std::optional<std::string> {
        if (why) *why = failure;
        return std::nullopt;
    };
    if (why) *why = ReadFailure::None;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return fail(ReadFailure::Missing);
    if (!fs::is_regular_file(path, ec)) return fail(ReadFailure::Unreadable);  // a folder, a device
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        Debug::LogError("Files: " + path.string() + " has " + std::to_string(size) + " bytes, more than " +
                        std::to_string(maxBytes) + "; not read");
        return fail(ReadFailure::TooLarge);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Files: cannot open " + path.string());
        return fail(ReadFailure::Unreadable);
    }
    // Read in pieces up to the bound, in case the file grows while it is read.
    std::string text;
    if (!ec) text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            Debug::LogError("Files: " + path.string() + " grew past " + std::to_string(maxBytes) +
                            " bytes while being read; not read");
            return fail(ReadFailure::TooLarge);
        }
    }
    if (in.bad()) {
        Debug::LogError("Files: cannot read " + path.string());
        return fail(ReadFailure::Unreadable);
    }
    return text;
}

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    if (!path.has_filename()) return WriteFailed(path, "not a file name");
    WritePaths& paths = KeptPaths();
    FolderText(path.native(), paths.folder);
    struct stat folderStat;
    if (!paths.folder.empty() &&
        !(stat(paths.folder.c_str(), &folderStat) == 0 && S_ISDIR(folderStat.st_mode))) {
        std::error_code ec;
        fs::create_directories(paths.folder, ec);
        if (ec) return WriteFailed(path, ec.message());
    }
    std::string why;
    bool written = false;
    for (int attempt = 0; attempt < TEMP_ATTEMPTS && !written; ++attempt) {
        TemporaryPathFor(path.native(), paths.temp);
        errno = 0;
        written = WriteAndSync(paths.temp, text, why);
        if (written) break;
        if (errno == EEXIST) continue;  // somebody else's file: never touch it, draw another name
        unlink(paths.temp.c_str());
        return WriteFailed(path, why);
    }
    if (!written) return WriteFailed(path, why);
    if (std::rename(paths.temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        unlink(paths.temp.c_str());
        return WriteFailed(path, why);
    }
    SyncFolder(paths.folder);
    return true;
}

std::optional<fs::path> Files::KeepDamagedAside(const fs::path& path) {
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    const std::string prefix = path.filename().string() + std::string(DAMAGED_MARK);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // A copy's order: its time, then the number added to a name taken again within the same second.
    auto order = [&](const std::string& name) {
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-', 9);
        const long number = dash == std::string::npos ? 1 : std::atol(rest.c_str() + dash + 1);
        return std::make_pair(rest.substr(0, dash), number);
    };
    std::error_code ec;
    std::vector<std::string> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (std::string name = entry.path().filename().string(); name.rfind(prefix, 0) == 0)
            copies.push_back(name);
    long number = 0;
    for (const std::string& name : copies)
        if (auto [time, n] = order(name); time == stamp) number = std::max(number, n);
    std::string name = prefix + stamp;
    if (number > 0) name += "-" + std::to_string(number + 1);
    const fs::path aside = folder / name;
    fs::rename(path, aside, ec);
    if (ec) {
        Debug::LogError("Files: cannot move the damaged " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    SyncFolder(folder);
    copies.push_back(name);
    // Only the newest copies stay.
    std::sort(copies.begin(), copies.end(),
              [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    for (std::size_t i = 0; i + MAX_DAMAGED_COPIES < copies.size(); ++i)
        fs::remove_all(folder / copies[i], ec);
    return aside;
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 1 && name[0] == '.' && name.find(TEMP_MARK) != std::string::npos &&
            entry.is_regular_file(ec))
            stale.push_back(entry.path());
    }
    for (const fs::path& path : stale)
        if (fs::remove(path, ec)) ++removed;
    if (removed > 0)
        Debug::Log("Files: removed " + std::to_string(removed) + " temporary files left in " +
                   folder.string());
    return removed;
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

namespace {
// Part of ResetGlobals.
[[maybe_unused]] const bool resetWithGlobals = Globals::AtReset(&Files::Reset);
}  // namespace
