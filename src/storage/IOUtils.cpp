#include "storage/IOUtils.h"

#include "engine/Debug.h"
#include "engine/Files.h"
#include "storage/Encrypter.h"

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
    if (!Files::Exists(path)) return std::nullopt;
    std::optional<std::string> content = Files::ReadAllText(path);
    if (!content) return std::string();  // there but unreadable: the same as content that does not decrypt
    return Encrypter::DecryptString(*content);
}

bool IOUtils::EncryptAndSaveString(std::string_view fn, std::string_view str) {
    return Files::WriteAllText(GetFilePath(fn), Encrypter::EncryptString(str));
}

std::optional<std::string> IOUtils::LoadCompletedChallenges() { return LoadEncryptedString(COMPLETED_CH); }

std::optional<std::string> IOUtils::LoadTracker() { return LoadEncryptedString(TRACKER); }

std::optional<std::string> IOUtils::LoadMissions() { return LoadEncryptedString(MISSIONS); }

void IOUtils::SaveCompletedChallenges(std::string_view json) { EncryptAndSaveString(COMPLETED_CH, json); }

void IOUtils::SaveTracker(std::string_view json) { EncryptAndSaveString(TRACKER, json); }

void IOUtils::SaveMissions(std::string_view json) { EncryptAndSaveString(MISSIONS, json); }
