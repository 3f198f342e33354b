// Peak memory of the game as a player's evening uses it. BM_ProgramMemory runs the release program itself
// (build/release/src/app/holdline beside this benchmark's folder) in a scenario and prints its peak resident
// memory (the kernel's maxrss) and the peaks of its heap-and-stack and file-backed parts, sampled from
// /proc every 20 ms. BM_GameHeap builds the program's scene in this process and prints the bytes malloc
// hands out (mallinfo2: every allocation, C libraries included) after the start, at their peak over ten
// minutes of autopilot play, and at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "app/AppContext.h"
#include "app/GameAppScene.h"
#include "engine/AudioDevice.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "player/Autopilot.h"
#include "texts/Resources.h"
#include "track/TileLibrary.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
// Figures in thousands of kilobytes (KiB), the unit /usr/bin/time's maxrss is usually quoted in.
constexpr double MB = 1024.0 * 1000.0;
constexpr int HOUR = 60 * 60 * 60;  // frames

fs::path ProgramPath() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src/app/holdline";
}

std::string ContentDir() { return fs::absolute(Resources::Folder()).string(); }

struct Peak {
    double rss = 0, anon = 0, file = 0;  // bytes
    int status = -1;
    double seconds = 0;
};

// A kB figure of /proc/PID/status ("RssAnon:   1234 kB"), or 0.
double StatusBytes(const std::string& status, const char* key) {
    const size_t at = status.find(key);
    if (at == std::string::npos) return 0;
    return std::stod(status.substr(at + std::string(key).size())) * 1024.0;
}

// Runs the program with `args` (plus `env` settings) to its end and measures it.
Peak RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = {ProgramPath().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(env);
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Peak peak;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) return peak;
    posix_spawn_file_actions_destroy(&actions);
    const std::string statusFile = "/proc/" + std::to_string(pid) + "/status";
    int status = 0;
    rusage usage{};
    for (;;) {
        std::ifstream in(statusFile);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        peak.anon = std::max(peak.anon, StatusBytes(s, "RssAnon:"));
        peak.file = std::max(peak.file, StatusBytes(s, "RssFile:"));
        if (wait4(pid, &status, WNOHANG, &usage) == pid) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    peak.rss = static_cast<double>(usage.ru_maxrss) * 1024.0;
    peak.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    peak.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return peak;
}

struct DataDir {
    fs::path path = fs::temp_directory_path() / ("holdline-memory-bench-" + std::to_string(::getpid()));
    DataDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataDir() { fs::remove_all(path); }
};

std::vector<std::string> Headless(const DataDir& dir, long long frames, const std::string& now) {
    return {"--headless",      "--frames",   std::to_string(frames),
            "--content-dir",   ContentDir(), "--data-dir",
            dir.path.string(), "--now",      now};
}

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An input script that opens each menu dialog in turn, and the store's boosts tab, and closes it with the
// back key. The buttons are found where the program's report says they are, one short run per step; `presses`
// counts those found (6 when every dialog opened).
std::string DialogTour(const DataDir& dir, int& presses) {
    presses = 0;
    const std::vector<std::string> steps = {
        "storeButton", "BoostsTab",         "back", "settingsButton",
        "back",        "missionsButton",    "back", "dailyChallengeButton",
        "back",        "leaderboardButton", "back"};
    std::string script;
    long long frame = 100;
    const fs::path scriptFile = dir.path / "tour.txt", report = dir.path / "tour.json";
    for (const std::string& step : steps) {
        if (step == "back") {
            script += std::to_string(frame) + " key back\n";
        } else {
            std::ofstream(scriptFile) << script;
            RunProgram(Plus(Headless(dir, frame, "2026-12-20T20:00:00"),
                            {"--input", scriptFile.string(), "--report", report.string()}));
            std::ifstream in(report);
            std::stringstream text;
            text << in.rdbuf();
            const JsonParseResult r = Json::Parse(text.str());
            for (const JsonValue& b : r.value["buttons"].Items()) {
                if (b["name"].Text().find(step) == std::string::npos) continue;
                const auto& rect = b["rect"].Items();
                const int x = *rect[0].AsInt() + *rect[2].AsInt() / 2,
                          y = *rect[1].AsInt() + *rect[3].AsInt() / 2;
                script +=
                    std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n";
                script += std::to_string(frame + 1) + " up\n";
                ++presses;
                break;
            }
        }
        frame += 90;
    }
    std::ofstream(scriptFile) << script;
    return scriptFile.string();
}

void Report(benchmark::State& state, const Peak& p) {
    state.counters["peak_rss_MB"] = p.rss / MB;
    state.counters["peak_anon_MB"] = p.anon / MB;
    state.counters["peak_file_MB"] = p.file / MB;
    state.counters["exit"] = p.status;
    state.counters["seconds"] = p.seconds;
}

// Scenarios: 0 the first two seconds; 1 one simulated hour of autopilot play; 2 an evening: three starts on
// one data folder, an hour of autopilot each, then the dialog tour, and the highest of their peaks; 3 thirty
// seconds of the drawn game (an offscreen window and SDL's software renderer, paced at 60 frames a second).
void BM_ProgramMemory(benchmark::State& state) {
    if (!fs::exists(ProgramPath())) {
        state.SkipWithError(("no program at " + ProgramPath().string()).c_str());
        return;
    }
    for (auto _ : state) {
        DataDir dir;
        Peak p;
        switch (state.range(0)) {
            case 0:
                p = RunProgram(Headless(dir, 120, "2026-12-20T10:00:00"));
                break;
            case 1:
                p = RunProgram(
                    Plus(Headless(dir, HOUR, "2026-12-20T10:00:00"), {"--seed", "42", "--autopilot"}));
                break;
            case 2: {
                const char* starts[] = {"2026-12-20T17:00:00", "2026-12-20T18:05:00", "2026-12-20T19:10:00"};
                for (int i = 0; i < 3; ++i) {
                    Peak one = RunProgram(Plus(Headless(dir, HOUR, starts[i]),
                                               {"--seed", std::to_string(42 + i), "--autopilot"}));
                    p.rss = std::max(p.rss, one.rss), p.anon = std::max(p.anon, one.anon);
                    p.file = std::max(p.file, one.file), p.seconds += one.seconds;
                    p.status = std::max(p.status, one.status);
                }
                int presses = 0;
                const std::string tour = DialogTour(dir, presses);
                Peak last =
                    RunProgram(Plus(Headless(dir, 100 + 12 * 90, "2026-12-20T20:15:00"), {"--input", tour}));
                state.counters["tour_presses"] = presses;
                p.rss = std::max(p.rss, last.rss), p.anon = std::max(p.anon, last.anon);
                p.file = std::max(p.file, last.file), p.seconds += last.seconds;
                p.status = std::max(p.status, last.status);
                break;
            }
            default: {
                auto args = Plus(Headless(dir, 1800, "2026-12-20T10:00:00"),
                                 {"--seed", "42", "--autopilot", "--fixed-dt", "0.016666668"});
                args.erase(args.begin());  // not headless: every frame is drawn
                p = RunProgram(args, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
            }
        }
        Report(state, p);
    }
}
BENCHMARK(BM_ProgramMemory)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond);

double HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// The program's scene in this process, the autopilot playing: malloc's bytes in use after the start's first
// second, at their highest (sampled every second of play) and after ten minutes.
void BM_GameHeap(benchmark::State& state) {
    DataDir dir;
    for (auto _ : state) {
        NoAudio audio;
        StartGameWorld(audio, dir.path, 42);
        {
            AppContext context;
            auto scene = std::make_unique<Scene>();
            BuildGameAppScene(*scene, context);
            Autopilot pilot(std::make_shared<const TileLibrary>(*TileContent::Load()), 42);
            double started = 0, peak = 0;
            for (int frame = 1; frame <= 60 * 600; ++frame) {
                pilot.Feed();
                scene->Step(0);
                if (frame == 1) malloc_trim(0);  // as the program does after its first frame
                if (frame % 60 == 0) peak = std::max(peak, HeapInUse());
                if (frame == 60) started = HeapInUse();
            }
            state.counters["heap_start_MB"] = started / MB;
            state.counters["heap_peak_MB"] = peak / MB;
            state.counters["heap_end_MB"] = HeapInUse() / MB;
            scene.reset();
        }
        ResetGlobals();
        AudioDevice::Reset();
    }
}
BENCHMARK(BM_GameHeap)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
