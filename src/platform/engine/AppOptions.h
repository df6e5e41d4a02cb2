#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The game executable's command line.
struct AppOptions {
  // The fastest game time a run may ask for: a thousand seconds of game a second.
  static constexpr float kMaxTimeScale = 1000;
  // The largest screens made (8K): each side, and the pixels in all.
  static constexpr int kMaxWindowSide = 7680;
  static constexpr long long kMaxWindowPixels = 7680LL * 4320;

  bool headless = false;
  std::string dataDir;  // empty: the default data folder
  int frames = 0;       // 0: until quit
  std::optional<uint64_t> seed;
  std::string scene = "LogoScene";
  float timeScale = 1.0f;
  bool fullscreen = false;
  // The window's size; headless, the screen size the game reports. 0: the default 1280 x 720.
  int windowWidth = 0;
  int windowHeight = 0;
  std::string screenshotPath;   // the last frame as PNG, written at exit
  std::string stateDigestPath;  // every object's state as text, written at exit
  // A scripted run (--input-script, or its other names --match-script and --menu-script, which
  // start the script once their scene is loaded).
  std::string inputScriptPath;
  std::string scriptStartScene;  // empty: the script starts at the first frame
  std::string screenshotDir;     // the script's screenshots; empty: the data folder
  std::string remoteConfigPath; // remote configuration read from a local file
  bool debug = false;           // verbose logging and the debug panels
  // Every frame advances the clock by 1/60 s, in a window too, so a run replays frame for frame
  // whatever the machine's load.
  bool fixedStep = false;
  std::string language;         // a text language by name, switched to before the first scene
  // A match played straight after start-up instead of the tutorial or the menu: a stage or an
  // arena by id (any whole number; the tables are asked at the start).
  std::optional<long long> stageId;
  std::optional<long long> arenaId;
  bool autoplay = false;  // every hero computer-controlled, with a summary line at the match's end
  bool help = false;
  bool version = false;

  // Fills `options` from argv; false with a message naming the bad option.
  static bool Parse(const std::vector<std::string>& arguments, AppOptions& options, std::string& error);
  static std::string Usage();
  // $XDG_DATA_HOME/brightmarch, else ~/.local/share/brightmarch; empty when neither is known.
  static std::string DefaultDataDir();
};

}  // namespace Engine
