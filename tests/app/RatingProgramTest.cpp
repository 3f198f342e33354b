// The rating prompt through the program with input scripts only, over several starts days apart (--now):
// each start counts, each finished run counts, and in the fourth start, four days on, the prompt opens
// after the end-of-run dialog is left; "later" closes it for now, "never" for good, pressed where the report
// puts them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "LoadingFrames.h"
#include "ProgramRun.h"
#include "ReportButtons.h"
#include "TempFolder.h"
#include "engine/Json.h"

namespace {

namespace fs = std::filesystem;

class RatingProgramTest : public ::testing::Test {
  protected:
    // One start at ten in the morning of 1 March 2027 plus `day` days, on the data folder named `data`.
    JsonValue Play(const std::string& name, const std::string& data, int day, int frames,
                   const std::string& script) {
        char now[40];
        std::snprintf(now, sizeof now, "--now 2027-03-%02dT10:00:00", 1 + day);
        // A start a day or more after the last one finds a reminder come due and is greeted with the bonus
        // dialog first; without the series the runs start at once, as this script plays them.
        fs::remove(fs::path(run.DataFolder(data)) / "reminders.json");
        return run.Play(name, frames, script, now, data);
    }
    // A copy of a data folder as it is now, to play the same start in two ways.
    std::string Copy(const std::string& from, const std::string& to) const {
        fs::copy(run.DataFolder(from), run.DataFolder(to), fs::copy_options::recursive);
        return to;
    }

    TempFolder temp{"holdline-rating-program"};
    ProgramRun run{temp.path(), "--no-ads --seed 4 --fixed-dt 0.0166667"};
};

TEST_F(RatingProgramTest, ThePromptComesAfterFinishedRunsAndItsButtonsAnswerIt) {
    // One run to its end: hold the character up the line, drag it off, give up, play again.
    const JsonValue start = Play("start", "start", 0, AfterLoading(2), "");
    const int x = static_cast<int>(start["player"]["screenX"].AsFloat().value_or(0));
    const int y = static_cast<int>(start["player"]["screenY"].AsFloat().value_or(0));
    const auto at = [&](int dx) { return std::to_string(x + dx) + " " + std::to_string(y); };
    const auto f = [](int frame) { return std::to_string(AfterLoading(frame)); };
    std::string run = f(5) + " down " + at(0) + "\n";
    for (int n = 10; n <= 100; n += 10) run += f(n) + " move " + at(0) + "\n";
    run += f(110) + " move " + at(120) + "\n" + f(115) + " move " + at(240) + "\n" + f(116) + " up\n";
    const JsonValue crashed = Play("crashed", "crashed", 0, AfterLoading(200), run);
    ASSERT_TRUE(Has(crashed["dialogs"], "continueGameDialog"));
    run += Press(crashed, "continueGameDialogClose", AfterLoading(201));
    const JsonValue finished = Play("finished", "finished", 0, AfterLoading(260), run);
    ASSERT_TRUE(Has(finished["dialogs"], "gameFinished"));
    EXPECT_FALSE(finished["rating"]["visible"].AsBool().value_or(true));
    run += Press(finished, "PlayAgain", AfterLoading(261));
    const int end = AfterLoading(300);

    // Three starts on three days, a finished run in each: counted, but three launches are not enough.
    const std::string home = "home";
    for (int day = 0; day < 3; ++day) {
        const JsonValue r = Play("day" + std::to_string(day), home, day, end, run);
        EXPECT_EQ(r["rating"]["launches"].AsInt(), day + 1);
        EXPECT_EQ(r["rating"]["events"].AsInt(), day + 1);
        EXPECT_FALSE(r["rating"]["visible"].AsBool().value_or(true));
    }

    // The fourth start, four days after the first: the run's end makes it due; it opens over the next run.
    const std::string later = Copy(home, "later"), never = Copy(home, "never");
    const JsonValue due = Play("due", Copy(home, "due"), 4, end, run);
    ASSERT_TRUE(due["rating"]["visible"].AsBool().value_or(false));
    EXPECT_EQ(due["rating"]["events"].AsInt(), 0);
    EXPECT_FALSE(due["rating"]["lastShowTime"].IsNull());
    EXPECT_EQ(due["state"].Text(), "GameIsRunning");
    EXPECT_EQ(CompactText(due["dialogs"]), "[\"ratingDialog\"]") << "no other dialog under it";
    EXPECT_TRUE(due["isDialogVisible"].AsBool().value_or(false));

    const JsonValue afterLater = Play("later", later, 4, end + 20, run + Press(due, "RateLaterButton", end));
    EXPECT_FALSE(afterLater["rating"]["visible"].AsBool().value_or(true));
    EXPECT_FALSE(afterLater["rating"]["silenced"].AsBool().value_or(true));
    EXPECT_FALSE(afterLater["isDialogVisible"].AsBool().value_or(true));

    const JsonValue afterNever = Play("never", never, 4, end + 20, run + Press(due, "RateNeverButton", end));
    EXPECT_FALSE(afterNever["rating"]["visible"].AsBool().value_or(true));
    EXPECT_TRUE(afterNever["rating"]["silenced"].AsBool().value_or(false));

    // Ten days later, another start and run: "later" counts on, "never" stays silent.
    const JsonValue laterNext = Play("later-next", later, 14, end, run);
    EXPECT_EQ(laterNext["rating"]["events"].AsInt(), 1);
    EXPECT_FALSE(laterNext["rating"]["silenced"].AsBool().value_or(true));
    const JsonValue neverNext = Play("never-next", never, 14, end, run);
    EXPECT_TRUE(neverNext["rating"]["silenced"].AsBool().value_or(false));
    EXPECT_EQ(neverNext["rating"]["events"].AsInt(), 0);
    EXPECT_FALSE(neverNext["rating"]["visible"].AsBool().value_or(true));
}

}  // namespace
