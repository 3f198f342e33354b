/*
 * Builds reports and reads them back, one by parsing the JSON and one by comparing the text on
 * disk, so the checks cover what a reader of the report would get. Members set directly come
 * first, and those of providers follow when the report is collected.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "app/Report.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

TEST(ReportTest, MembersKeepTheirOrderAndProvidersRunAtTheEnd) {
    Report r;
    r.Set("frames", 0);
    r.Set("size", std::vector<double>{540, 960});
    int distance = 3;
    // The lambda captures distance by reference and runs at Collect, so the report gets 42 and not
    // the 3 held here. distance must outlive that call.
    r.AddProvider([&](Report& rep) { rep.Set("distance", distance); });
    r.Set("state", "Grüße \"quoted\"\n");
    r.SetJson("player", "{\"x\":1.5,\"y\":-2}");
    r.Set("frames", 60);  // replaced in place
    r.Set("ratio", 0.25);
    r.Set("alive", false);
    distance = 42;  // what counts is the value at the end
    r.Collect();
    r.Collect();  // providers run once

    auto parsed = Json::Parse(r.ToJson());
    ASSERT_TRUE(parsed) << parsed.error;
    const auto& members = parsed.value.Members();
    std::vector<std::string> keys;
    for (auto& m : members) keys.push_back(m.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"frames", "size", "state", "player", "ratio", "alive", "distance"}));
    EXPECT_EQ(parsed.value["frames"].AsInt(), 60);
    EXPECT_EQ(parsed.value["size"].Items()[1].AsInt(), 960);
    EXPECT_EQ(parsed.value["state"].Text(), "Grüße \"quoted\"\n");
    EXPECT_EQ(parsed.value["player"]["y"].AsFloat(), -2.0f);
    EXPECT_EQ(parsed.value["ratio"].AsFloat(), 0.25f);
    EXPECT_EQ(parsed.value["distance"].AsInt(), 42);
    EXPECT_EQ(r.Get("alive"), "false");
    // Division by zero gives infinity, which JSON has no number for.
    EXPECT_EQ(Report::Number(1.0 / 0.0), "null");
}

TEST(ReportTest, WritesTheFile) {
    TempFolder temp("holdline-report-test");
    const std::filesystem::path& dir = temp.path();
    Report r;
    r.Set("frames", 1);
    // The test never creates sub, so Write has to make the folder itself.
    ASSERT_TRUE(r.Write((dir / "sub" / "r.json").string()));
    auto text = Files::ReadAllText(dir / "sub" / "r.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\n  \"frames\": 1\n}\n");
}

}  // namespace
