/*
 * Maps record names to files in the record folder and passes their content through the cipher.
 * Each load and save builds its path through GetFilePath, which also creates the folder when
 * needed. Loading keeps "no file" apart from "damaged file", so a caller can tell a first start
 * from lost data.
 */
#include "storage/IOUtils.h"

#include "engine/Debug.h"
#include "engine/Files.h"
#include "storage/DESEncryption.h"
#include "storage/Encrypter.h"
#include "storage/StoragePasswords.h"

std::string IOUtils::GetBasePath() {
    std::string base = (Files::DataPath() / DIR).string();
    if (!Files::Exists(base)) Files::CreateDirectories(base);
    return base;
}

std::string IOUtils::GetFilePath(std::string_view file) {
    std::string base = GetBasePath();
    Debug::Log("base path: " + base);
    return base + FS + std::string(file);
}

std::optional<std::string> IOUtils::LoadEncryptedString(std::string_view fn) {
    std::string path = GetFilePath(fn);
    // A missing file is no damage: it returns none, with no error logged and nothing moved aside.
    if (!Files::Exists(path)) return std::nullopt;
    std::optional<std::string> content = Files::ReadAllText(path, MAX_RECORD_BYTES);
    std::string plain;
    // Calls DESEncryption directly because Encrypter returns only the text, and its "" could also
    // be a valid empty record. The && keeps content from being dereferenced when the read failed
    // or the file was over the limit.
    const bool decrypted = content && DESEncryption::TryDecrypt(*content, StoragePasswords::Files(), plain);
    // There but unreadable is the same as content that does not decrypt: damaged, kept out of harm's way.
    if (!decrypted) {
        plain.clear();
        // The suffix appears only when the file was read, which tells a wrong cipher text from an
        // unreadable file in the log.
        Debug::LogError("record " + path + " is damaged" + (content ? " (it does not decrypt)" : ""));
        KeepDamagedAside(fn);
    }
    return plain;
}

void IOUtils::KeepDamagedAside(std::string_view fn) { Files::KeepDamagedAside(GetFilePath(fn)); }

void IOUtils::RemoveStaleTemporaries() {
    Files::RemoveStaleTemporaries(Files::DataPath());
    Files::RemoveStaleTemporaries(GetBasePath());
}

// The text is encrypted before the write begins, so when the cipher throws, the file has not been
// touched.
bool IOUtils::EncryptAndSaveString(std::string_view fn, std::string_view str) {
    return Files::WriteAllText(GetFilePath(fn), Encrypter::EncryptString(str));
}

std::optional<std::string> IOUtils::LoadCompletedChallenges() { return LoadEncryptedString(COMPLETED_CH); }

std::optional<std::string> IOUtils::LoadTracker() { return LoadEncryptedString(TRACKER); }

std::optional<std::string> IOUtils::LoadMissions() { return LoadEncryptedString(MISSIONS); }

void IOUtils::SaveCompletedChallenges(std::string_view json) { EncryptAndSaveString(COMPLETED_CH, json); }

void IOUtils::SaveTracker(std::string_view json) { EncryptAndSaveString(TRACKER, json); }

void IOUtils::SaveMissions(std::string_view json) { EncryptAndSaveString(MISSIONS, json); }
