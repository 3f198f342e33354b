/*
 * Runs one command of the save tool and turns its outcome into an exit status. RunSaveTool()
 * captures the log and builds a Tool, whose Run() takes the leading options first, because they
 * choose the folder and passwords the command will use. Commands on the store or a record file
 * then pass through DataFolder(), which checks the folder and points Files at it; encrypt and
 * decrypt need only the streams and a password. Results go to out, while problems go to err
 * through Usage() or Fail().
 */
#include "SaveTool.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "storage/DESEncryption.h"
#include "storage/IOUtils.h"
#include "storage/SecurePrefs.h"
#include "storage/StoragePasswords.h"

namespace {

constexpr const char* USAGE =
    "usage: holdline-save [--data-dir DIR] [--password-file FILE] COMMAND ...\n"
    "commands:\n"
    "  encrypt prefs|files    plain text on standard input -> cipher text\n"
    "  decrypt prefs|files    cipher text on standard input -> plain text\n"
    "  prefs get KEY          the decrypted value of a secured settings entry\n"
    "  prefs set KEY VALUE    write a secured settings entry and save the store\n"
    "  prefs list             every entry of the store (secured keys as their hashes)\n"
    "  salvage                a damaged settings store: keep every entry that still reads in a new store,\n"
    "                         move the damaged file aside and say what was kept\n"
    "  file show file1|file2|file3\n"
    "                         a record file, decrypted\n"
    "--password-file FILE uses the password in FILE instead of the configured one: one line for both kinds,\n"
    "or lines settings=... and files=....  encrypt drops one line break at the end of its input; decrypt, "
    "get\n"
    "and show end their output with one.\n";

// Holds the state of a single run. The streams are references, so the caller's streams must
// outlive it; dataDir stays empty unless the option set it, and folderProblem stays empty unless
// DataFolder() refused the folder.
class Tool {
  public:
    Tool(SaveToolStreams streams, std::function<std::string()> defaultDataDir)
        : in(streams.in), out(streams.out), err(streams.err), defaultDataDir(std::move(defaultDataDir)) {}

    int Run(std::vector<std::string> args);

  private:
    int Usage(const std::string& problem) {
        if (!problem.empty()) err << "holdline-save: " << problem << "\n";
        err << USAGE;
        return 2;
    }
    // Help that was asked for is a result, so it goes to out with status 0; the same text after a
    // mistake goes to err with status 2 and stays out of piped output.
    int Help() {
        out << USAGE;
        return 0;
    }
    int Fail(const std::string& message) {
        err << "holdline-save: " << message << "\n";
        // The log is captured and not shown as it happens, so its error lines are repeated here,
        // indented, as the details behind the message.
        for (const LogLine& line : Debug::Lines())
            if (line.error) err << "  " << line.text << "\n";
        return 1;
    }

    // None for a word other than the two kinds, which the callers turn into a usage error before
    // they read any input.
    std::optional<std::string> PasswordOf(const std::string& kind) {
        if (kind == "prefs") return StoragePasswords::Settings();
        if (kind == "files") return StoragePasswords::Files();
        return std::nullopt;
    }

    // The data folder, or none (with the message in folderProblem) when it is missing or not a folder:
    // reading an empty listing from a mistyped folder would look like an empty store.
    std::optional<std::string> DataFolder() {
        // The default is asked for only here and only without --data-dir. If it throws, as when
        // the platform has no preference folder, RunSaveTool() reports the text and returns 1.
        std::string folder = dataDir ? *dataDir : defaultDataDir();
        std::error_code ec;
        // With the error code passed in, a path that cannot be examined answers false instead of
        // throwing, and so counts as missing.
        if (!std::filesystem::exists(folder, ec)) {
            folderProblem = "no data folder " + folder;
            return std::nullopt;
        }
        if (!std::filesystem::is_directory(folder, ec)) {
            folderProblem = "the data folder " + folder + " is not a folder";
            return std::nullopt;
        }
        // Must come before any use of Files::DataPath(), from which ShowFile() builds its path.
        Files::SetDataPath(folder);
        return folder;
    }

    // False when the data folder is not there, or the settings store exists but did not load in full.
    // Saving it then would replace the damaged file with what little was read, and listing it would pass
    // the damage off as an empty store.
    bool OpenStore() {
        std::optional<std::string> folder = DataFolder();
        if (!folder) return false;
        PlayerPrefs::Open(*folder);
        return !PlayerPrefs::LastLoad().damaged;
    }
    int StoreUnreadable() {
        // OpenStore() answers false for two reasons; a filled folderProblem means the store was
        // never opened, so the load report has nothing to say about it.
        if (!folderProblem.empty()) return Fail(folderProblem);
        return Fail("the settings store " + PlayerPrefs::FilePath().string() + " cannot be read in full (" +
                    PlayerPrefs::LastLoad().problem +
                    "); nothing was changed. 'holdline-save salvage' keeps what still reads");
    }

    int Encrypt(const std::string& kind);
    int Decrypt(const std::string& kind);
    int Prefs(const std::vector<std::string>& rest);
    int ShowFile(const std::string& name);
    int ListPrefs();
    int Salvage();

    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    std::function<std::string()> defaultDataDir;
    std::optional<std::string> dataDir;
    std::string folderProblem;
};

// Reads the raw buffer rather than formatted words, so blanks and line breaks arrive unchanged.
std::string ReadAll(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

// The type points to a string literal, so it needs no owner; the value is a copy.
struct PlainEntry {
    const char* type;
    std::string value;
};

// The store keeps each entry's type; a typed read gives its default for another type, so two reads with
// different defaults tell the type.
PlainEntry ReadPlainEntry(const std::string& key) {
    // The key must exist, since a missing one would fall through to "float". A stored int 5 gives
    // "a" and "b" here, which differ, then 5 and 5 below, which match.
    if (PlayerPrefs::GetString(key, "a") == PlayerPrefs::GetString(key, "b"))
        return {"string", PlayerPrefs::GetString(key)};
    if (PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1))
        return {"int", std::to_string(PlayerPrefs::GetInt(key))};
    std::ostringstream number;
    // A stream prints six significant digits by default, so 0.1234567 shows as 0.123457; the text
    // is for reading, not for restoring the exact float.
    number << PlayerPrefs::GetFloat(key);
    return {"float", number.str()};
}

int Tool::Run(std::vector<std::string> args) {
    std::size_t i = 0;
    // Options count only before the command. A later argument starting with "--" belongs to the
    // command, so "prefs set KEY --x" stores "--x".
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        const std::string& option = args[i];
        if (option == "--help") return Help();
        // Checked before the name is looked at, which keeps args[i + 1] in range for the options
        // below; an unknown option in last place is therefore reported as needing a value.
        if (i + 1 >= args.size()) return Usage(option + " needs a value");
        if (option == "--data-dir") {
            dataDir = args[i + 1];
        } else if (option == "--password-file") {
            std::string error;
            std::optional<PasswordConfig> config = PasswordConfig::ReadFile(args[i + 1], error);
            if (!config) return Usage(error);
            // Apply() first completes the configured set-up, so this file wins over the one from
            // the environment. A file with only one of the two passwords leaves the other as
            // configured.
            StoragePasswords::Apply(*config);
        } else {
            return Usage("unknown option " + option);
        }
        i += 2;
    }
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    if (rest.empty()) return Usage("no command");
    const std::string& command = rest[0];
    if (command == "help") return Help();
    if (command == "encrypt" && rest.size() == 2) return Encrypt(rest[1]);
    if (command == "decrypt" && rest.size() == 2) return Decrypt(rest[1]);
    // Passed on whatever the number of arguments, since Prefs() checks the count for each of its
    // own forms.
    if (command == "prefs") return Prefs(rest);
    if (command == "file" && rest.size() == 3 && rest[1] == "show") return ShowFile(rest[2]);
    if (command == "salvage" && rest.size() == 1) return Salvage();
    return Usage("unknown command or wrong arguments");
}

int Tool::Encrypt(const std::string& kind) {
    std::optional<std::string> password = PasswordOf(kind);
    if (!password) return Usage("encrypt takes prefs or files");
    std::string plain = ReadAll(in);
    // The "\n" has to go first for a "\r" before it to be seen: "abc\r\n" becomes "abc", and
    // "abc\n\n" keeps one break. A lone "\r" at the end is dropped as well.
    if (!plain.empty() && plain.back() == '\n') plain.pop_back();
    if (!plain.empty() && plain.back() == '\r') plain.pop_back();
    out << DESEncryption::Encrypt(plain, *password) << "\n";
    return 0;
}

int Tool::Decrypt(const std::string& kind) {
    std::optional<std::string> password = PasswordOf(kind);
    if (!password) return Usage("decrypt takes prefs or files");
    std::string cipher = ReadAll(in);
    std::string plain;
    if (!DESEncryption::TryDecrypt(cipher, *password, plain))
        return Fail("cannot decrypt the input with the " + kind + " password");
    out << plain << "\n";
    return 0;
}

int Tool::Prefs(const std::vector<std::string>& rest) {
    if (rest.size() == 2 && rest[1] == "list") {
        if (!OpenStore()) return StoreUnreadable();
        return ListPrefs();
    }
    if (rest.size() == 3 && rest[1] == "get") {
        if (!OpenStore()) return StoreUnreadable();
        const std::string& key = rest[2];
        std::string hashed = SecurePrefs::GenerateMD5(key);
        // The hashed entry comes first, the same order as in SecurePrefs::GetString(). That method
        // gives "" for a text that does not decrypt; here the failure is reported, so it cannot be
        // taken for an empty value.
        if (PlayerPrefs::HasKey(hashed)) {
            std::string plain;
            if (!DESEncryption::TryDecrypt(PlayerPrefs::GetString(hashed), StoragePasswords::Settings(),
                                           plain))
                return Fail("the entry " + key + " (" + hashed +
                            ") does not decrypt with the settings password");
            out << plain << "\n";
            return 0;
        }
        if (PlayerPrefs::HasKey(key)) {  // written by an unencrypted version, still read by the game
            out << ReadPlainEntry(key).value << "\n";
            return 0;
        }
        return Fail("no entry " + key + " (" + hashed + ")");
    }
    if (rest.size() == 4 && rest[1] == "set") {
        // Opening comes before the write because Save() stores the whole set of entries, not just
        // this one; a damaged store is refused so that its unread entries are not lost.
        if (!OpenStore()) return StoreUnreadable();
        // Changes only the hashed entry. A plain entry under the same key stays, but "get" no
        // longer reaches it.
        SecurePrefs::SetString(rest[2], rest[3]);
        if (!PlayerPrefs::Save()) return Fail("cannot save " + PlayerPrefs::FilePath().string());
        return 0;
    }
    return Usage("prefs takes get KEY, set KEY VALUE or list");
}

int Tool::ListPrefs() {
    // Nothing is decrypted here, so a secured entry shows its cipher text beside its hashed key.
    for (const std::string& key : PlayerPrefs::Keys()) {
        PlainEntry entry = ReadPlainEntry(key);
        out << key << "\t" << entry.type << "\t" << entry.value << "\n";
    }
    return 0;
}

int Tool::Salvage() {
    // Calls DataFolder() and Open() itself instead of OpenStore(), which would refuse the damaged
    // store this command exists for.
    std::optional<std::string> folder = DataFolder();
    if (!folder) return Fail(folderProblem);
    PlayerPrefs::Open(*folder);
    const PlayerPrefs::LoadReport& load = PlayerPrefs::LastLoad();
    // A missing file must fail here, or it could be reported as a store without damage.
    if (!Files::Exists(PlayerPrefs::FilePath()))
        return Fail("no settings store at " + PlayerPrefs::FilePath().string());
    if (!load.damaged) {
        out << "the settings store " << PlayerPrefs::FilePath().string() << " reads in full ("
            << load.recovered << " entries); nothing to salvage\n";
        return 0;
    }
    // The store in memory holds just the entries that could be read, so saving it writes the
    // salvaged store.
    if (!PlayerPrefs::Save())
        return Fail("cannot write the salvaged store " + PlayerPrefs::FilePath().string());
    out << "damaged: " << load.problem << "\n"
        << "kept " << load.recovered << " entries, dropped " << load.dropped
        << " unreadable entries or lines\n"
        << "the damaged file is now " << load.keptAside.string() << "\n";
    for (const std::string& key : PlayerPrefs::Keys()) out << "  kept " << key << "\n";
    return 0;
}

int Tool::ShowFile(const std::string& name) {
    // Only these three exact names get joined to the folder, so no other path can be reached
    // through the argument.
    if (name != IOUtils::COMPLETED_CH && name != IOUtils::TRACKER && name != IOUtils::MISSIONS)
        return Usage("file show takes file1, file2 or file3");
    if (!DataFolder()) return Fail(folderProblem);
    std::string path = (Files::DataPath() / IOUtils::DIR / name).string();
    if (!Files::Exists(path)) return Fail("no file " + path);
    // Tells a file over the size limit from one that cannot be read, as both come back without
    // content.
    Files::ReadFailure failure = Files::ReadFailure::None;
    std::optional<std::string> content = Files::ReadAllText(path, IOUtils::MAX_RECORD_BYTES, &failure);
    if (!content)
        return Fail(failure == Files::ReadFailure::TooLarge ? path + " is larger than any record"
                                                            : "cannot read " + path);
    std::string plain;
    if (!DESEncryption::TryDecrypt(*content, StoragePasswords::Files(), plain))
        return Fail(path + " does not decrypt with the files password");
    out << plain << "\n";
    return 0;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, SaveToolStreams streams,
                const std::function<std::string()>& defaultDataDir) {
    // Has to precede the run, because Fail() takes its detail lines from the captured log.
    Debug::Capture();  // the storage code's own lines would only clutter the output
    try {
        return Tool(streams, defaultDataDir).Run(args);
    } catch (const std::exception& error) {
        streams.err << "holdline-save: " << error.what() << "\n";
        return 1;
    }
}
