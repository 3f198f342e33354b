// Runs the built holdline program the way a person or a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

// What a command left behind. A status of -1 means that the pipe could not be opened or that the
// wait status held no exit code, so it matches neither the 0 nor the 2 the tests expect.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the command through the shell, gathers its output until the pipe closes and then takes the
// exit code. popen passes on standard output alone, so a caller that wants the error messages too
// must add 2>&1.
Outcome RunCommand(const std::string& command) {
    Outcome o;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) o.output.append(buf, n);
    // Reached once fread has returned 0 at the end of the output; closing earlier could break off
    // a program that is still writing.
    int raw = pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return o;
}

Outcome RunHoldline(const std::string& arguments) {
    return RunCommand(std::string(HOLDLINE_BINARY) + " " + arguments + " 2>&1");
}

class HoldlineProgramTest : public ::testing::Test {
  protected:
    // The result goes unquoted into shell commands, so a name must hold no spaces or characters
    // special to the shell.
    std::string Path(const char* name) const { return (dir / name).string(); }
    TempFolder temp{"holdline-program"};
    // Bound to the path of temp, which therefore has to stay declared above it.
    const std::filesystem::path& dir = temp.path();
};

TEST_F(HoldlineProgramTest, OptionErrorsExitWithTwoAndSayWhy) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // Each message is a fragment looked for anywhere in the output. Where a case carries
    // --headless --frames 1, the run would end after one frame if the program accepted the bad
    // argument. 1000000001 is one above the highest frame count allowed.
    const std::vector<Case> cases = {
        {"--bogus", "unknown option --bogus"},
        {"--frames", "--frames needs a value"},
        {"--frames zero", "--frames needs a whole number"},
        {"--size 100", "--size needs WIDTHxHEIGHT"},
        {"--lang fr", "--lang needs en or de"},
        {"--fixed-dt -1", "--fixed-dt needs seconds"},
        {"--headless --frames 1 --input /nonexistent/script.txt", "cannot read the input script"},
        {"--frames 1000000001", "from 1 to 1000000000"},
        {"--headless --frames 1 --report /nonexistent/folder/r.json",
         "the folder of /nonexistent/folder/r.json"},
        {"--headless --frames 1 --screenshot /nonexistent/folder/s.png", "does not exist"},
        {"--headless --frames 1 --content-dir /nonexistent/content",
         "no content folder at /nonexistent/content"},
        {"--content-dir=", "--content-dir needs a folder"},
    };
    for (const Case& c : cases) {
        Outcome o = RunHoldline(c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments << "\n" << o.output;
        EXPECT_NE(o.output.find(c.message), std::string::npos) << c.arguments << "\n" << o.output;
    }
    // The unnamed stream closes at the end of the statement, so the script is on disk before the
    // program reads it. Its first line is valid, which shows that the error names the line at
    // fault, counted from 1.
    std::ofstream(Path("bad.txt")) << "1 down 10 10\n2 wiggle\n";
    Outcome bad = RunHoldline("--headless --frames 1 --input " + Path("bad.txt"));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("line 2: unknown event \"wiggle\""), std::string::npos) << bad.output;

    Outcome help = RunHoldline("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--frames", "--fixed-dt", "--seed", "--data-dir", "--size",
                               "--lang", "--screenshot", "--input", "--report", "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST_F(HoldlineProgramTest, HeadlessRunWritesAScreenshotAndAReport) {
    // Pressed at frame 10 and released at frame 12, well inside the 30 frames of the run. With no
    // --size given the window is 540 x 960, so 270 480 is its middle.
    std::ofstream(Path("tap.txt")) << "# a tap in the middle\n10 down 270 480\n12 up\n";
    Outcome o = RunHoldline("--headless --frames 30 --seed 5 --lang de --data-dir " + Path("data") +
                            " --screenshot " + Path("shot.png") + " --report " + Path("report.json") +
                            " --input " + Path("tap.txt"));
    ASSERT_EQ(o.status, 0) << o.output;

    auto report = Files::ReadAllText(Path("report.json"));
    ASSERT_TRUE(report);
    auto parsed = Json::Parse(*report);
    ASSERT_TRUE(parsed) << *report;
    EXPECT_EQ(parsed.value["frames"].AsInt(), 30);
    ASSERT_EQ(parsed.value["size"].Items().size(), 2u);
    EXPECT_EQ(parsed.value["size"].Items()[0].AsInt(), 540);
    EXPECT_EQ(parsed.value["size"].Items()[1].AsInt(), 960);
    // Nothing in the test creates this folder: the program has to make it.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));

    // A PNG, portrait, of the window's size: the signature, then the IHDR chunk's width and height.
    std::ifstream png(Path("shot.png"), std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height, at offsets 16 and 20.
    std::vector<unsigned char> head(24);
    png.read(reinterpret_cast<char*>(head.data()), 24);
    ASSERT_EQ(png.gcount(), 24);
    EXPECT_EQ(std::vector<unsigned char>(head.begin(), head.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // PNG stores numbers with the highest byte first: 960 is the bytes 0, 0, 3, 192, and 3 * 256 +
    // 192 = 960. The bytes must be unsigned, since 192 in a signed char would turn negative and
    // spoil the result.
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), 540);
    EXPECT_EQ(be32(20), 960);
}

// The program copied elsewhere with the content beside it, as a moved or installed build is, plays with
// that content; HOLDLINE_CONTENT_DIR and --content-dir name another folder, the option winning.
TEST_F(HoldlineProgramTest, FindsItsContentBesideItselfOrWhereTheSettingSays) {
    const std::filesystem::path built = HOLDLINE_BINARY;
    const std::filesystem::path copy = dir / "moved";
    std::filesystem::create_directories(copy);
    std::filesystem::copy_file(built, copy / "holdline");
    std::filesystem::permissions(copy / "holdline", std::filesystem::perms::owner_all);
    std::filesystem::copy(built.parent_path() / "content", copy / "content",
                          std::filesystem::copy_options::recursive);
    // A full second copy, so a run succeeds with either folder and only the reported path tells
    // which one was used.
    std::filesystem::copy(copy / "content", dir / "other", std::filesystem::copy_options::recursive);

    struct Case {
        std::string prefix, arguments;
        std::filesystem::path expected;
    };
    // In the last case the variable names a folder that does not exist, so the run can succeed
    // only if the option wins over it.
    const std::vector<Case> cases = {
        {"", "", copy / "content"},
        {"HOLDLINE_CONTENT_DIR=" + (dir / "other").string() + " ", "", dir / "other"},
        {"HOLDLINE_CONTENT_DIR=/nonexistent ", " --content-dir " + (dir / "other").string(), dir / "other"},
    };
    for (const Case& c : cases) {
        // env first drops a setting inherited from the caller's shell, then applies the prefix as
        // its own assignment. Without the -u, the case with an empty prefix would depend on the
        // environment the tests run in.
        const std::string command = "env -u HOLDLINE_CONTENT_DIR " + c.prefix + (copy / "holdline").string() +
                                    " --headless --frames 3 --data-dir " + Path("data") + " --report " +
                                    Path("report.json") + c.arguments + " 2>&1";
        const Outcome o = RunCommand(command);
        ASSERT_EQ(o.status, 0) << command << "\n" << o.output;
        auto parsed = Json::Parse(Files::ReadAllText(Path("report.json")).value_or(""));
        ASSERT_TRUE(parsed) << command;
        EXPECT_EQ(parsed.value["contentDir"].Text(), c.expected.lexically_normal().string()) << command;
        // The tiles came from there: the strip has its first tile.
        ASSERT_FALSE(parsed.value["strip"].Items().empty()) << command;
        EXPECT_EQ(parsed.value["strip"].Items()[0]["tag"].Text(), "TILE_0") << command;
    }
}

TEST_F(HoldlineProgramTest, LetterBoxedWindowReportsItsScreen) {
    Outcome o = RunHoldline("--headless --frames 2 --size 900x600 --data-dir " + Path("data") + " --report " +
                            Path("report.json"));
    ASSERT_EQ(o.status, 0) << o.output;
    auto parsed = Json::Parse(*Files::ReadAllText(Path("report.json")));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed.value["size"].Items()[0].AsInt(), 900);
    // The portrait screen keeps the full height of 600 and is 600 * 9 / 16 = 337.5 wide, rounded
    // to 338. The viewport starts at (900 - 338) / 2 = 281, which centres it between two equal
    // bars.
    EXPECT_EQ(parsed.value["screen"].Items()[0].AsInt(), 338);
    EXPECT_EQ(parsed.value["viewport"].Items()[0].AsInt(), 281);
}

}  // namespace
