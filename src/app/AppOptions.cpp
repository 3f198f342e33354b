/*
 * Turns the argument list into an OptionsResult. Options that take a value live in a table from
 * name to setter, and each setter checks its text, stores it in the shared options and returns an
 * error message or an empty string. The loop over the arguments handles flags and bare links
 * itself and looks up the rest in that table. The first error ends the parse. A link is sorted
 * into challenge or reminder only after the loop, so both ways of giving one end up in the same
 * place.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/DialogPreview.h"
#include "notifications/ReminderLink.h"
#include "social/ChallengeLink.h"

namespace {

// Accepts digits only, so a sign, a space or a hex prefix is refused before strtoull could quietly
// allow it. `out` is written only on success. `max` must not be negative, because it is compared
// as an unsigned number.
bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    // The comparison with max comes before the cast to signed: 9300000000000000000 fits the
    // unsigned type but not long long, and is refused here while still unsigned. Longer numbers
    // such as 99999999999999999999 set ERANGE.
    if (errno == ERANGE || v > static_cast<unsigned long long>(max) || static_cast<long long>(v) < min)
        return false;
    out = static_cast<long long>(v);
    return true;
}

// The whole text must be one finite number: for "0.5s" strtof stops at the s, `end` is not the end
// of the string, and the value is refused. The words "inf" and "nan" are valid to strtof, hence
// the isfinite test.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (errno == ERANGE || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

// The names and ranges here are written by hand and repeat those in ParseAppOptions, so a new
// option or a changed limit has to be edited in both places.
std::string AppUsage() {
    return "Usage: holdline [options]\n"
           "  --headless         run without a display or sound card (offscreen video, dummy audio)\n"
           "  --frames N         quit after N frames (1 ... 1000000000)\n"
           "  --fixed-dt S       every frame lasts S seconds of game time (0 < S <= 1; headless: 1/60)\n"
           "  --seed N           seed of the shared random generator (0 ... 2^64-1)\n"
           "  --data-dir DIR     folder for the settings and records (default: the per-user preference "
           "folder)\n"
           "  --content-dir DIR  the game's content folder (default: $HOLDLINE_CONTENT_DIR, else content/\n"
           "                     beside the program or in ../share/holdline/ from it)\n"
           "  --size WxH         window size in pixels (default 540x960; 64 to 8192 each)\n"
           "  --lang en|de       language of the texts (default: the device's language)\n"
           "  --screenshot PATH  write the last frame as a PNG\n"
           "  --input FILE       play an input script (see README)\n"
           "  --report PATH      write a JSON report of the run at exit\n"
           "  --link URL         start with a challenge link (holdline://challenge?game=...) or a\n"
           "                     reminder's link (holdline://reminder?id=N); the link may also be given\n"
           "                     alone, without --link\n"
           "  --dialog NAME      open that dialog at the start (for looking at it): a UIController\n"
           "                     field name such as gameFinished, or continueGameDialog.blue, or an\n"
           "                     ad view: adsConsentForm, adInterstitial, adVideo\n"
           "  --now YYYY-MM-DDTHH:MM:SS  the local date and time the game starts at; the clock then\n"
           "                     advances with the frames (default: the system clock)\n"
           "  --no-ads           no banner, interstitials or videos (as after buying the removal)\n"
           "  --demo             show the engine's demo scene instead of the game\n"
           "  --autopilot        the game plays itself: steers along the line, continues, starts the next\n"
           "                     run (the same --seed gives the same play)\n"
           "  --help             show this help\n";
}

// Reads from left to right, so a repeated option keeps its last value. On an error the options
// read so far stay in the result, and the caller has to look at ok() first. --help only sets its
// flag; a bad argument after it still ends in an error.
OptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    AppOptions& o = r.options;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error, or ""
    // The setters hold a reference to the options of this call and must not outlive it. Those with
    // several returns wrap each one in std::string, because a lambda's return type is deduced and
    // all its returns must agree.
    const std::map<std::string, Setter> withValue = {
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             // 0 is refused because AppOptions uses it for "run until quit"; the upper limit keeps
             // the cast to int below lossless.
             if (!ParseInt(v, 1, 1'000'000'000, n))
                 return std::string("--frames needs a whole number from 1 to 1000000000");
             o.frames = static_cast<int>(n);
             return std::string();
         }},
        {"--fixed-dt",
         [&](const std::string& v) {
             float s = 0;
             // 0 is refused here too, since a fixedDt of 0 stands for the measured frame time.
             if (!ParseFloat(v, s) || s <= 0 || s > 1)
                 return std::string("--fixed-dt needs seconds above 0, at most 1");
             o.fixedDt = s;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             // ParseInt ends at the range of long long, while a seed may use all 64 bits, so the
             // digits check and the conversion are done here on the unsigned type. errno must be
             // cleared first, as strtoull sets it only on failure.
             errno = 0;
             if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos)
                 return std::string("--seed needs a whole number from 0 to 18446744073709551615");
             unsigned long long n = std::strtoull(v.c_str(), nullptr, 10);
             if (errno == ERANGE)
                 return std::string("--seed needs a whole number from 0 to 18446744073709551615");
             o.seed = n;
             return std::string();
         }},
        {"--data-dir",
         [&](const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--content-dir",
         [&](const std::string& v) {
             if (v.empty()) return std::string("--content-dir needs a folder");
             o.contentDir = v;
             return std::string();
         }},
        {"--size",
         [&](const std::string& v) {
             size_t x = v.find('x');
             long long w = 0, h = 0;
             // The text is split at the first x. "540x960x2" leaves "960x2" for the height, which
             // the digits check refuses.
             if (x == std::string::npos || !ParseInt(v.substr(0, x), 64, 8192, w) ||
                 !ParseInt(v.substr(x + 1), 64, 8192, h))
                 return std::string(
                     "--size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, like 540x960");
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return std::string();
         }},
        {"--lang",
         [&](const std::string& v) {
             if (v != "en" && v != "de") return std::string("--lang needs en or de");
             o.lang = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = v;
             return std::string();
         }},
        {"--input",
         [&](const std::string& v) {
             if (v.empty()) return std::string("--input needs a file name");
             o.inputFile = v;
             return std::string();
         }},
        {"--link",
         [&](const std::string& v) {
             o.link = v;
             return std::string();
         }},
        {"--now",
         [&](const std::string& v) {
             o.now = DateTime::ParseLocalIso(v);
             if (!o.now)
                 return std::string(
                     "--now needs a local date and time YYYY-MM-DDTHH:MM:SS, like 2026-12-24T09:30:00");
             return std::string();
         }},
        {"--dialog",
         [&](const std::string& v) {
             if (!DialogPreview::Knows(v))
                 return std::string(
                     "--dialog needs the name of a dialog, like gameFinished or continueGameDialog.blue");
             o.dialog = v;
             return std::string();
         }},
        {"--report",
         [&](const std::string& v) {
             if (v.empty()) return std::string("--report needs a file name");
             o.reportPath = v;
             return std::string();
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (name == "--autopilot") {
            if (inlineValue) {
                r.error = name + " takes no value";
                return r;
            }
            o.autopilot = true;
            continue;
        }
        if (name == "--headless" || name == "--demo" || name == "--help" || name == "-h" ||
            name == "--no-ads") {
            if (inlineValue) {
                r.error = name + " takes no value";
                return r;
            }
            (name == "--headless" ? o.headless
             : name == "--demo"   ? o.demo
             : name == "--no-ads" ? o.noAds
                                  : o.help) = true;
            continue;
        }
        // Tested on the whole argument and before the table lookup, which would report a bare link
        // as an unknown option.
        if (ChallengeLink::LooksLikeLink(args[i])) {
            o.link = args[i];
            continue;
        }
        auto it = withValue.find(name);
        if (it == withValue.end()) {
            r.error = "unknown option " + args[i];
            return r;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return r;
            }
            // The next argument is taken whatever it looks like, even with leading dashes, and the
            // increment keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // "--frames 0" ends as: --frames needs a whole number from 1 to 1000000000 (got "0").
        r.error = it->second(value);
        if (!r.error.empty()) {
            r.error += " (got \"" + value + "\")";
            return r;
        }
    }
    // A reminder's link goes to the reminders, every other holdline:// link to the challenges.
    if (o.link && ReminderLink::IsReminderLink(*o.link)) {
        o.reminderLink = std::move(o.link);
        // A moved-from optional still counts as holding a value, so without the reset the game
        // would also see a challenge link.
        o.link.reset();
    }
    return r;
}
