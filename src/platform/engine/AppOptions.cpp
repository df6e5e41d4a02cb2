/*
 * Turns the command line into an AppOptions, and builds the help text and the default data folder.
 * Parse looks each argument up in one of two tables: flags, which switch a bool on, and valued
 * options, whose setter checks the text and stores it. The first problem ends the parse with a
 * message in `error`; options stored before it stay stored, so a caller must not use `options`
 * after false. Rules that span two options are kept by Parse itself, since a setter sees only its
 * own value.
 */
#include "platform/engine/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

namespace Engine {

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12a" fails the `at == end` test. It takes a leading minus but no plus sign or blanks, so "+5"
// and " 5" are refused too, as is a number too big for long long. The range is inclusive at both
// ends.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end && out >= min && out <= max;
}

// strtof reads words such as "inf" and "nan" and turns an overflow into infinity, so isfinite is
// needed beside the range. The empty text needs its own test, because there strtof stops at the
// start, which is also the end. `out` is written even when the result is false.
bool ParseFloat(const std::string& text, float min, float max, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= min && out <= max;
}

// Any whole number: an id the stage or arena table does not hold is the game's to report, at the
// start of the match.
bool ParseId(const std::string& text, std::optional<long long>& out) {
  long long value = 0;
  using Limits = std::numeric_limits<long long>;
  // Parsed into a local first, so `out` stays unset on a bad value and "no id given" remains
  // distinct from any number, 0 and negatives included.
  if (!ParseInt(text, Limits::min(), Limits::max(), value)) return false;
  out = value;
  return true;
}

// Where the other names of the scripted run start their script.
constexpr const char* kMatchScriptScene = "InitialScene";
constexpr const char* kMenuScriptScene = "MainMenu_03UI";

// The three script options share one path field and differ only in the scene stored with it; an
// empty scene starts the script at the first frame. An empty path is refused.
bool SetScript(AppOptions& options, const std::string& path, const char* startScene) {
  options.inputScriptPath = path;
  options.scriptStartScene = startScene;
  return !path.empty();
}

// "WxH", whole numbers, no larger than the largest screens made (a window's buffers grow with it).
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto part = [](const std::string& digits, int& out) {
    // Five digits at most keeps std::stoi from overflowing and throwing, and the digits-only test
    // shuts out signs, blanks and a second 'x', so "1x2x3" fails on its height part "2x3".
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(digits);
    return out >= 1 && out <= AppOptions::kMaxWindowSide;
  };
  // Both sides can pass while the area fails: 7680x7680 is 58,982,400 pixels, over the 33,177,600
  // of 7680x4320. Upright 4320x7680 passes. The height is looked at only once the width is good.
  return part(text.substr(0, x), width) && part(text.substr(x + 1), height) &&
         static_cast<long long>(width) * height <= AppOptions::kMaxWindowPixels;
}

}  // namespace

std::string AppOptions::DefaultDataDir() {
  // A relative XDG_DATA_HOME is passed over and HOME tried instead, so the folder doesn't depend
  // on where the game was started.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/brightmarch";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brightmarch";
  return {};
}

std::string AppOptions::Usage() {
  // Built on each call because the default folder is read from the environment; the other defaults
  // are plain text here and must be kept in step with AppOptions by hand.
  return "Usage: brightmarch [options]\n"
         "  --headless          run without a window or sound\n"
         "  --data-dir DIR      preference store and log folder (default: " + DefaultDataDir() + ")\n"
         "  --frames N          quit after N frames\n"
         "  --seed N            seed the random generator (default: from entropy)\n"
         "  --scene NAME        first scene (default: LogoScene)\n"
         "  --time-scale X      game time scale, from 0 to 1000 (default: 1)\n"
         "  --stage ID          after start-up play that stage, not the tutorial or the menu (an id\n"
         "                      the stage table does not hold is logged and the start goes on)\n"
         "  --arena ID          the same with an arena of the arena table\n"
         "  --autoplay          every hero computer-controlled, blue hero 0 too; one summary line\n"
         "                      when the match (or the run) ends\n"
         "  --fullscreen        open the window full screen\n"
         "  --window-size WxH   the window's size in pixels, each side up to 7680 and 7680x4320 in all;\n"
         "                      headless, the screen size (default: 1280x720)\n"
         "  --screenshot FILE   write the last frame as PNG when the run ends\n"
         "  --state-digest FILE when the run ends, write every object's state (name, activity, layer,\n"
         "                      position, rotation, a unit's hit points) as text, to compare runs\n"
         "  --input-script FILE play a scripted run (JSON): input events by frame, named steps,\n"
         "                      waits and screenshots (see the README)\n"
         "  --match-script FILE the same script, started once InitialScene is loaded\n"
         "  --menu-script FILE  the same script, started once MainMenu_03UI is loaded\n"
         "  --screenshot-dir DIR where the script's screenshots go (default: the data folder)\n"
         "  --remote-config FILE read the remote configuration from a local JSON file\n"
         "  --debug             verbose logging and the debug panels\n"
         "  --fixed-step        every frame is 1/60 s of game time, in a window too (replayable runs)\n"
         "  --language NAME     start in that text language (ENGLISH, PTBR, SPANISH, FRENCH, GERMAN, ...)\n"
         "  --help              show this help\n"
         "  --version           show the version\n";
}

bool AppOptions::Parse(const std::vector<std::string>& arguments, AppOptions& options, std::string& error) {
  using Setter = std::function<bool(const std::string&)>;
  struct Valued {
    Setter set;
    const char* takes;  // for the error on a bad value
  };
  // The setters hold `options` by reference and live only for this call. Each returns false for a
  // bad value, and the text beside it completes the error message, so a changed limit must be
  // changed there too.
  const std::map<std::string, Valued> valued = {
      {"--data-dir", {[&](const std::string& v) { options.dataDir = v; return !v.empty(); }, "a folder"}},
      {"--frames", {[&](const std::string& v) {
                      long long n = 0;
                      // The lower limit is 1, so running until quit, stored as 0, is asked for by
                      // leaving the option out. The upper limit fits the int it is cast to.
                      if (!ParseInt(v, 1, 1'000'000'000, n)) return false;
                      options.frames = static_cast<int>(n);
                      return true;
                    },
                    "a whole number from 1 to 1000000000"}},
      {"--seed", {[&](const std::string& v) {
                    // Read as unsigned 64-bit rather than through ParseInt, so seeds above the
                    // long long maximum work; from_chars refuses a minus sign for an unsigned
                    // type.
                    uint64_t n = 0;
                    const char* end = v.data() + v.size();
                    auto [at, e] = std::from_chars(v.data(), end, n);
                    if (e != std::errc() || at != end) return false;
                    options.seed = n;
                    return true;
                  },
                  "a whole number, 0 or more"}},
      {"--scene", {[&](const std::string& v) { options.scene = v; return !v.empty(); }, "a scene name"}},
      {"--time-scale", {[&](const std::string& v) { return ParseFloat(v, 0, kMaxTimeScale, options.timeScale); },
                        "a number from 0 to 1000"}},
      {"--screenshot", {[&](const std::string& v) { options.screenshotPath = v; return !v.empty(); }, "a file"}},
      {"--state-digest", {[&](const std::string& v) { options.stateDigestPath = v; return !v.empty(); }, "a file"}},
      {"--input-script", {[&](const std::string& v) { return SetScript(options, v, ""); }, "a file"}},
      {"--match-script", {[&](const std::string& v) { return SetScript(options, v, kMatchScriptScene); }, "a file"}},
      {"--menu-script", {[&](const std::string& v) { return SetScript(options, v, kMenuScriptScene); }, "a file"}},
      {"--screenshot-dir", {[&](const std::string& v) { options.screenshotDir = v; return !v.empty(); }, "a folder"}},
      {"--remote-config", {[&](const std::string& v) { options.remoteConfigPath = v; return !v.empty(); }, "a file"}},
      {"--language", {[&](const std::string& v) { options.language = v; return !v.empty(); }, "a language name"}},
      {"--stage", {[&](const std::string& v) { return ParseId(v, options.stageId); }, "a whole number"}},
      {"--arena", {[&](const std::string& v) { return ParseId(v, options.arenaId); }, "a whole number"}},
      {"--window-size", {[&](const std::string& v) { return ParseSize(v, options.windowWidth, options.windowHeight); },
                         "WxH, each side from 1 to 7680 pixels and at most 7680x4320 in all"}},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &options.headless}, {"--help", &options.help}, {"-h", &options.help},
      {"--version", &options.version}, {"--fullscreen", &options.fullscreen},
      {"--debug", &options.debug}, {"--fixed-step", &options.fixedStep}, {"--autoplay", &options.autoplay}};

  // The script option met so far, empty until one is.
  std::string scriptOption;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // Splits "--name=value" at the first '=', so "--data-dir=a=b" gives the value "a=b". "-h" has
    // one dash and is never split, which leaves "-h=1" an unknown option.
    if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (auto flag = flags.find(name); flag != flags.end()) {
      // Even an empty value counts: "--debug=" is refused, as is "--debug=false".
      if (value) {
        error = "option " + name + " takes no value";
        return false;
      }
      *flag->second = true;
      continue;
    }
    auto setter = valued.find(name);
    if (setter == valued.end()) {
      error = "unknown option '" + arguments[i] + "'";
      return false;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) {
        error = "option " + name + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like, so "--scene --debug" names a scene
      // "--debug" and leaves debug off. Advancing `i` keeps the loop from reading the value again
      // as an option.
      value = arguments[++i];
    }
    // All three write the same fields, so a second would silently replace the first. The same
    // option given twice is refused as well; other valued options may repeat, and the last one
    // wins.
    if (name == "--input-script" || name == "--match-script" || name == "--menu-script") {
      if (!scriptOption.empty()) {
        error = "options " + scriptOption + " and " + name + " both give a script; give one";
        return false;
      }
      scriptOption = name;
    }
    if (!setter->second.set(*value)) {
      error = "bad value '" + *value + "' for option " + name + ": " + setter->second.takes;
      return false;
    }
  }
  // Checked after the loop, so the order of the two doesn't matter.
  if (options.stageId && options.arenaId) {
    error = "options --stage and --arena both give a match; give one";
    return false;
  }
  return true;
}

}  // namespace Engine
