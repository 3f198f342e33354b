// Runs the holdline program headless and checks the strip its report describes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "LoadingFrames.h"
#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"

#ifdef HOLDLINE_BINARY
namespace {

// Runs the program through a shell and returns its exit code, or -1 when the pipe cannot be opened
// or a signal ended the process. Standard error joins standard output, so a failed assertion can
// print both. The text is appended to output, which is not cleared first.
int RunHoldline(const std::string& arguments, std::string* output) {
    FILE* pipe = popen((std::string(HOLDLINE_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) output->append(buf, n);
    // pclose waits for the process and returns a wait status, not an exit code, so the status has
    // to be unpacked first.
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(TrackProgram, ReportsAStripFromTileZeroStackedWithoutGapsAndWithMatchingSeams) {
    TempFolder temp("holdline-track-program");
    const std::filesystem::path& dir = temp.path();
    std::string output;
    const std::string report = (dir / "r.json").string();
    ASSERT_EQ(RunHoldline("--headless --frames " + std::to_string(AfterLoading(5)) + " --seed 3 --data-dir " +
                              (dir / "data").string() + " --report " + report + " --screenshot " +
                              (dir / "shot.png").string(),
                          &output),
              0)
        << output;
    auto text = Files::ReadAllText(report);
    ASSERT_TRUE(text);
    JsonParseResult parsed = Json::Parse(*text);
    ASSERT_TRUE(parsed) << *text;
    EXPECT_EQ(parsed.value["state"].Text(), "GameIsRunning");
    EXPECT_EQ(parsed.value["distance"].AsFloat(), 0.0f) << "nobody holds the character";
    EXPECT_EQ(parsed.value["speedFactor"].AsFloat(), 1.4f);
    const auto& strip = parsed.value["strip"].Items();
    // This has to be an ASSERT, because the lines below index the strip from entry 0.
    ASSERT_GE(strip.size(), 7u) << *text;
    EXPECT_EQ(strip[0]["tag"].Text(), "TILE_0");
    EXPECT_EQ(strip[0]["y"].AsFloat(), 0.0f);
    for (size_t k = 1; k < strip.size(); ++k) {
        // Each entry begins where the one below ends: with y 2.56 and height 2.56 the next y is
        // 5.12. The tolerance absorbs float rounding.
        EXPECT_NEAR(*strip[k]["y"].AsFloat(),
                    *strip[k - 1]["y"].AsFloat() + *strip[k - 1]["height"].AsFloat(), 1e-4)
            << "entry " << k;
        EXPECT_EQ(strip[k]["start"].Text(), strip[k - 1]["end"].Text()) << "entry " << k;
        // rfind from position 0 matches only at the start of the tag, so an entry must be an
        // adaptor exactly when its tag lacks the "TILE_" prefix.
        EXPECT_EQ(strip[k]["adaptor"].AsBool(), strip[k]["tag"].Text().rfind("TILE_", 0) != 0);
    }
    EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 1000u);
}

}  // namespace
#endif
