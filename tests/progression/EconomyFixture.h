/*
 * SetUp builds a complete world on disk and in the process-wide services, and TearDown takes it
 * down again, so a derived test starts from known state. A test prepares stored state through
 * MakeProfile, WriteRecord or WriteRawFile, runs the code under test, and then looks at
 * ReadRecord, the recorded analytics and the captured log. Records pass through IOUtils both ways,
 * so tests compare plain text although the files are encrypted. A derived fixture with its own
 * SetUp has to call this one first, because it creates the folder that everything else is pointed
 * at.
 */
#pragma once
// A fresh world for the wallet, tracking and mission tests: a temporary data folder and settings store, a
// text table whose texts name their own key and placeholders ("collect({0},{1})"), a fixed clock, analytics
// recorded, the log captured, and no wallet, tracking engine or profile left over from another test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "analytics/RecordingAnalyticsService.h"
#include "analytics/TalvikAnalytics.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/SingleInstance.h"
#include "progression/CurrencyController.h"
#include "progression/TrackingEngine.h"
#include "storage/Encrypter.h"
#include "storage/GameStats.h"
#include "storage/IOUtils.h"
#include "storage/StoragePasswords.h"
#include "texts/Resources.h"
#include "texts/Texts.h"

class EconomyTest : public ::testing::Test {
  protected:
    // 2024-03-05 14:30 UTC.
    static constexpr std::int64_t NOW_TICKS = 638'452'458'000'000'000;

    // The folders come before the texts, since an output stream does not create missing
    // directories. A file written too early would be lost without an error.
    void SetUp() override {
        ResetGlobals();
        // The random suffix keeps test processes that run side by side out of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("holdline-economy-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "content");
        Files::SetDataPath(folder);
        PlayerPrefs::Open(folder);
        DateTime::SetClockForTests(NOW_TICKS);
        WriteTexts();
        Resources::SetFolder((folder / "content").string());
        Texts::SetDeviceLanguage("English");
        auto service = std::make_unique<RecordingAnalyticsService>();
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
        analytics = service.get();
        TalvikAnalytics::SetService(std::move(service));
        Debug::Capture();
    }

    // Globals are reset while the folder they were pointed at still exists, and the folder is
    // deleted last.
    void TearDown() override {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }

    // A profile with this best score, as the run controller creates it before the missions.
    void MakeProfile(int highscore) {
        // Called for its effect: the result is dropped, and the next line needs the profile to be
        // there.
        GameStats::GetGameStats(false);
        GameStats::gs()->Highscore = highscore;
    }

    // The plain text of a record file, and a way to put one there.
    std::string ReadRecord(const char* file) { return IOUtils::LoadEncryptedString(file).value_or("<none>"); }
    // Encrypts the text on its way to disk, so a test can store a record that the production code
    // reads like one of its own.
    void WriteRecord(const char* file, const std::string& plain) {
        IOUtils::EncryptAndSaveString(file, plain);
    }
    // Puts the bytes on disk as they are, without encryption, for tests that need a file which
    // cannot be decrypted. It creates the directory itself because nothing may have been saved
    // yet.
    void WriteRawFile(const char* file, const std::string& content) {
        std::filesystem::create_directories(folder / IOUtils::DIR);
        std::ofstream(folder / IOUtils::DIR / file, std::ios::binary) << content;
    }

    // Root of the world: records, settings and the content folder with the texts lie below it.
    std::filesystem::path folder;
    // Not owned: the installed analytics service owns the object, so this is valid only while that
    // service stays in place.
    RecordingAnalyticsService* analytics = nullptr;

  private:
    // Binary mode keeps line ends as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete on return.
    void WriteText(const std::string& name, const std::string& text) {
        std::ofstream(folder / "content" / name, std::ios::binary) << text;
    }

    // Builds the text table by plain concatenation. Every entry ends in a comma, and the last
    // comma becomes the closing brace.
    void WriteTexts() {
        std::string json = "{";
        for (const char* noun : {"coin",
                                 "coins",
                                 "gem",
                                 "gems",
                                 "daily_challenge",
                                 "daily_challenges",
                                 "daily_letter",
                                 "daily_letters",
                                 "shield_pu",
                                 "shield_pus",
                                 "wings_pu",
                                 "wings_pus",
                                 "haste_pu",
                                 "haste_pus",
                                 "snail_pu",
                                 "snail_pus",
                                 "score_doubler_pu",
                                 "score_doubler_pus",
                                 "power_up",
                                 "power_ups",
                                 "score_lc",
                                 "highscore_lc",
                                 "new_sp_game",
                                 "new_sp_games",
                                 "new_ch_game",
                                 "new_ch_games",
                                 "ch_game_won",
                                 "ch_games_won",
                                 "ch_games_won_in_a_row",
                                 "challenge_sent",
                                 "challenges_sent",
                                 "dont_die_in_ch_game",
                                 "dont_die_in_ch_games",
                                 "dont_die_in_ch_games_in_a_row",
                                 "upgrade_shield_to_lvl",
                                 "upgrade_wings_to_lvl",
                                 "upgrade_score_doubler_to_lvl",
                                 "upgrade_snail_to_lvl",
                                 "upgrade_all_powers_to_lvl",
                                 "beat_the_highscore",
                                 "continue_game"})
            json += std::string("\"") + noun + "\":\"" + noun + "\",";
        // These keys take one argument: "left" gets the text "left({0})".
        for (const char* oneArg : {"left", "make_score_points", "make_score_points_in_one_run",
                                   "continue_games", "continue_game_in_one_run"})
            json += std::string("\"") + oneArg + "\":\"" + oneArg + "({0})\",";
        // Two arguments: "collect" filled with 30 and "coins" reads "collect(30,coins)", so a test
        // sees both the chosen key and the order of its arguments.
        for (const char* twoArgs :
             {"collect", "collect_in_one_run", "spend", "complete", "complete_in_one_run",
              "complete_days_in_a_row", "pick_up", "pick_up_in_one_run", "play", "win_a_game",
              "win_games_in_a_row", "send", "don_die", "don_die_in_a_row", "upgrade"})
            json += std::string("\"") + twoArgs + "\":\"" + twoArgs + "({0},{1})\",";
        // Overwrites the trailing comma, which JSON does not allow. This relies on at least one
        // entry having been added, or the opening brace would be replaced.
        json.back() = '}';
        WriteText("texts_en.json", json);
        WriteText("words_en.txt", "SUN\nMOON\n");
        WriteText("tips.json", R"({"EN":["Hold to move"]})");
    }
};
