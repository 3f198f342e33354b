// The hazards in the running program: a player raised to the highest level meets hazard tiles, and the
// report lists where each hazard is; a new player's calm first tile carries none.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "LoadingFrames.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

class HazardProgramTest : public ::testing::Test {
  protected:
    // Every run shares one data folder, so a level set by one run holds for the next.
    JsonValue Play(const std::string& name, int frames, const std::string& script) {
        return run.Play(name, frames, script, "", "shared");
    }
    TempFolder temp{"holdline-hazards"};
    ProgramRun run{temp.path(), "--seed 6"};
};

TEST_F(HazardProgramTest, AtTheHighestLevelTheStripCarriesHazardsWithTheirPlaces) {
    JsonValue calm = Play("calm", AfterLoading(3), "");
    ASSERT_EQ(calm["level"].AsInt(), 6);
    const JsonValue& first = calm["strip"].Items().front();
    EXPECT_EQ(first["tag"].Text(), "TILE_0");
    EXPECT_TRUE(first["hazards"].IsArray());
    EXPECT_EQ(first["hazards"].Items().size(), 0u);

    // The developer key L moves one level up and starts a run there: 19 presses from 6 reach 25.
    std::string script;
    for (int f = AfterLoading(5); f < AfterLoading(5 + 19); ++f) script += std::to_string(f) + " key l\n";
    JsonValue high = Play("high", AfterLoading(40), script);
    ASSERT_EQ(high["level"].AsInt(), 25);
    std::set<std::string> kinds;
    for (const JsonValue& entry : high["strip"].Items()) {
        const float base = entry["y"].AsFloat().value_or(0), height = entry["height"].AsFloat().value_or(0);
        for (const JsonValue& h : entry["hazards"].Items()) {
            kinds.insert(h["kind"].Text());
            const float y = h["y"].AsFloat().value_or(-1000);
            EXPECT_GE(y, base - 0.5f) << entry["tag"].Text() << " " << h["kind"].Text();
            EXPECT_LE(y, base + height + 0.5f) << entry["tag"].Text() << " " << h["kind"].Text();
            EXPECT_LT(std::abs(h["x"].AsFloat().value_or(99)), 6.0f);
        }
    }
    EXPECT_GE(kinds.size(), 2u) << "hazard tiles follow the calm start at this level";
}

}  // namespace
