// The challenge link through the built program: a finished run's link, given to a fresh data folder, replays
// the same tiles with the same collectibles; given back to the player's own folder, it is recognised.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "LoadingFrames.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "social/Base64Url.h"
#include "social/ChallengeLink.h"

namespace {

class ChallengeProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(dir / "script.txt") << SCRIPT; }

    static int Run(const std::string& command) { return ExitStatus(command); }

    // Plays the script headless in data folder `data`, with the extra arguments, and returns the report.
    JsonValue Play(const std::string& data, const std::string& extra, int frames = FRAMES) {
        const std::filesystem::path report = dir / (data + "-report.json");
        const std::string command = std::string(HOLDLINE_BINARY) + " --headless --no-ads --frames " +
                                    std::to_string(frames) + " --data-dir " + (dir / data).string() +
                                    " --input " + (dir / "script.txt").string() + " --report " +
                                    report.string() + " " + extra;
        EXPECT_EQ(Run(command), 0) << command;
        JsonParseResult parsed = Json::Parse(Files::ReadAllText(report).value_or(""));
        EXPECT_TRUE(parsed) << command;
        return parsed.value;
    }

    // A new player with no gems, so that the crash ends the run instead of offering a continue.
    void NewPlayerWithoutGems(const std::string& data) {
        Play(data, "", 2);
        const std::string command =
            std::string(HOLDLINE_SAVE_TOOL) + " --data-dir " + (dir / data).string() +
            " prefs set CURRENCIES '{\"COINS\":\"0\",\"GEMS\":\"0\",\"SCORE_BOOSTS\":\"0\","
            "\"HEAD_STARTS\":\"0\"}'";
        ASSERT_EQ(Run(command), 0) << command;
    }

    static std::string Quoted(const std::string& text) { return "'" + text + "'"; }

    // The record a link carries.
    static JsonValue Record(const std::string& link) {
        const std::size_t at = link.find("game=");
        EXPECT_NE(at, std::string::npos) << link;
        JsonParseResult parsed = Json::Parse(Base64Url::Decode(link.substr(at + 5)).value_or(""));
        EXPECT_TRUE(parsed) << link;
        return parsed.value;
    }

    // The strip's entries (tiles and adaptors, as the report writes them) that the player has entered: up to
    // the last regular tile whose base lies below the player; the adaptor after it already depends on the
    // tile that follows, which the record does not hold yet.
    static std::vector<std::string> EnteredPart(const JsonValue& report) {
        const float playerY = report["player"]["y"].AsFloat().value_or(0);
        std::vector<std::string> out, pending;
        for (const JsonValue& entry : report["strip"].Items()) {
            const bool adaptor = entry["adaptor"].AsBool().value_or(false);
            std::string text = entry["tag"].Text() + " y=" + entry["y"].Text();
            if (const JsonValue* items = entry.Find("collectibles")) text += " " + CompactText(*items);
            if (adaptor) {
                pending.push_back(text);
                continue;
            }
            if (entry["y"].AsFloat().value_or(0) > playerY) break;
            out.insert(out.end(), pending.begin(), pending.end());
            pending.clear();
            out.push_back(text);
        }
        return out;
    }

    static constexpr int FRAMES = AfterLoading(700);
    // Press the character where a new run puts it and hold still until the line bends away.
    static inline const std::string SCRIPT = std::to_string(AfterLoading(5)) + " down 270 732\n";
    TempFolder folder{"holdline-link"};
    const std::filesystem::path& dir = folder.path();
};

TEST_F(ChallengeProgramTest, AFinishedRunsLinkReplaysTheSameTrackElsewhereAndIsOwnAtHome) {
    NewPlayerWithoutGems("home");
    // Seed 16 lays out a start that a still finger follows across three tiles, one of them carrying coins
    // or a special collectible.
    const JsonValue first = Play("home", "--seed 16");
    ASSERT_EQ(first["state"].Text(), "PlayerIsDead");
    const std::string link = first["lastLink"].Text();
    ASSERT_EQ(link.rfind("holdline://challenge?game=", 0), 0u) << link;
    const JsonValue sent = Record(link);
    EXPECT_EQ(sent["UID"].Text(), first["userId"].Text());
    EXPECT_EQ(sent["UN"].Text(), first["nickname"].Text());
    const std::size_t tiles = sent["T"].Size();
    ASSERT_GE(tiles, 3u);
    int carrying = 0;
    for (const JsonValue& tile : sent["T"].Items()) carrying += tile.Has("CT") || tile.Has("HC");
    EXPECT_GE(carrying, 1) << "the comparison below covers collectibles";
    EXPECT_FALSE(first["challenge"]["received"].AsBool().value_or(true));

    // A friend's fresh folder, another seed: the tiles come from the record. The new-challenge note opens
    // first; the friend closes it with its start button before pressing the character.
    const JsonValue peek = Play("friend-peek", "--seed 99 --link " + Quoted(link), AfterLoading(2));
    std::string start;
    for (const JsonValue& button : peek["buttons"].Items())
        if (button["name"].Text() == "StartChallenge") {
            const std::vector<JsonValue>& r = button["rect"].Items();
            start =
                std::to_string(
                    static_cast<int>(r[0].AsFloat().value_or(0) + r[2].AsFloat().value_or(0) / 2)) +
                " " +
                std::to_string(static_cast<int>(r[1].AsFloat().value_or(0) + r[3].AsFloat().value_or(0) / 2));
        }
    ASSERT_FALSE(start.empty()) << "no start button on the new-challenge note";
    std::ofstream(dir / "script.txt") << AfterLoading(3) << " down " << start << "\n"
                                      << AfterLoading(4) << " up " << start << "\n"
                                      << SCRIPT;
    const JsonValue replay = Play("friend", "--seed 99 --link " + Quoted(link));
    std::ofstream(dir / "script.txt") << SCRIPT;
    const JsonValue& challenge = replay["challenge"];
    EXPECT_EQ(challenge["received"].AsBool(), true);
    EXPECT_EQ(challenge["replaying"].AsBool(), true);
    EXPECT_EQ(challenge["own"].AsBool(), false);
    EXPECT_EQ(challenge["friendName"].Text(), first["nickname"].Text());
    EXPECT_EQ(challenge["friendScore"].AsInt(), sent["S"].AsInt());
    EXPECT_EQ(challenge["level"].AsInt(), 6);
    EXPECT_NE(replay["userId"].Text(), first["userId"].Text());
    const std::vector<std::string> entered = EnteredPart(first);
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(EnteredPart(replay), entered);
    // The replay ended at the same place, and its own record holds the same tiles with the same contents.
    ASSERT_EQ(replay["state"].Text(), "PlayerIsDead");
    EXPECT_EQ(CompactText(Record(replay["lastLink"].Text())["T"]), CompactText(sent["T"]));

    // Back home, given bare as a desktop passes an opened address: the player's own challenge.
    const JsonValue home = Play("home", Quoted(link), AfterLoading(3));
    EXPECT_EQ(home["challenge"]["received"].AsBool(), true);
    EXPECT_EQ(home["challenge"]["own"].AsBool(), true);
    EXPECT_EQ(home["challenge"]["replaying"].AsBool(), false);
}

TEST_F(ChallengeProgramTest, ABadLinkStartsTheGameNormally) {
    for (const char* link :
         {"holdline://challenge?game=%%%", "holdline://nothing", "holdline://challenge?game=e30"}) {
        const JsonValue report = Play("bad", "--link " + Quoted(link), AfterLoading(3));
        EXPECT_EQ(report["state"].Text(), "GameIsRunning") << link;
        EXPECT_EQ(report["challenge"]["received"].AsBool(), false) << link;
        EXPECT_EQ(report["challenge"]["replaying"].AsBool(), false) << link;
    }
}

TEST_F(ChallengeProgramTest, TheInstallRegistersTheHoldlineSchemeForTheInstalledProgram) {
    const std::filesystem::path prefix = dir / "prefix";
    ASSERT_EQ(Run("cmake --install " + std::string(HOLDLINE_BUILD_DIR) + " --prefix " + prefix.string()), 0);
    const std::string entry = Files::ReadAllText(prefix / "share/applications/holdline.desktop").value_or("");
    EXPECT_NE(entry.find("MimeType=x-scheme-handler/holdline;"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Exec=" + (prefix / "bin/holdline").string() + " %u"), std::string::npos) << entry;
    ASSERT_TRUE(std::filesystem::exists(prefix / "bin/holdline"));

    // What the desktop runs for an opened link: the installed program with the link as its argument.
    const std::string record = R"({"UN":"Ann","UID":"a","GID":"g","TIME":"0","L":7,"S":9,"T":[]})";
    const std::filesystem::path report = dir / "installed.json";
    ASSERT_EQ(Run((prefix / "bin/holdline").string() + " --headless --frames " +
                  std::to_string(AfterLoading(3)) + " --data-dir " + (dir / "i").string() + " --report " +
                  report.string() + " '" + ChallengeLink::Compose(record) + "'"),
              0);
    const JsonParseResult parsed = Json::Parse(Files::ReadAllText(report).value_or(""));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed.value["challenge"]["replaying"].AsBool(), true);
    EXPECT_EQ(parsed.value["challenge"]["friendName"].Text(), "Ann");
}

}  // namespace
