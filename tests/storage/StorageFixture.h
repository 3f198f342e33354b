#pragma once
// A fresh data folder and settings store for each test, the built-in passwords, a test clock left alone,
// analytics recorded instead of written, and the log captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"
#include "storage/DESEncryption.h"
#include "storage/GameStats.h"
#include "storage/StoragePasswords.h"

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        folder = std::filesystem::temp_directory_path() /
                 ("holdline-storage-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Files::SetDataPath(folder);
        PlayerPrefs::Open(folder);
        auto service = std::make_unique<RecordingAnalyticsService>();
        analytics = service.get();
        TalvikAnalytics::SetService(std::move(service));
        Debug::Capture();
    }

    void TearDown() override {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }

    // Drops the store from memory and reads it back from its file, as a new start of the game would.
    void ReopenStore() {
        PlayerPrefs::Reset();
        PlayerPrefs::Open(folder);
    }

    bool LogMentions(const std::string& fragment) const { return Debug::Contains(fragment); }

    std::filesystem::path folder;
    RecordingAnalyticsService* analytics = nullptr;
};

// A cipher text of `plain` under the password `other` that the password `reader` cannot decrypt. DES-CBC
// has no check of its own: a wrong key passes the padding check now and then (about 1 time in 256, with a
// fresh random IV each time), so draw until the wrong key fails, as a test of that case needs.
inline std::string CipherNotFor(const std::string& plain, const std::string& other,
                                const std::string& reader) {
    for (;;) {
        std::string cipher = DESEncryption::Encrypt(plain, other);
        std::string ignored;
        if (!DESEncryption::TryDecrypt(cipher, reader, ignored)) return cipher;
    }
}
