#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestSupport {

// The built game run as a whole process in a window on a virtual X display, in a temporary
// folder of its own (its data folder, its log and what it writes).
class WindowedGameRun {
 public:
  // Why such a run cannot happen here (no game built, no xvfb-run); empty when it can.
  static std::string MissingPart() {
    if (!std::getenv("BRIGHTMARCH_BIN_DIR")) return "BRIGHTMARCH_BIN_DIR is not set";
    if (!std::filesystem::exists(game())) return game().string() + " is not built";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return "xvfb-run is not installed";
    return {};
  }

  explicit WindowedGameRun(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("bm-" + name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) dir = pattern;
    std::filesystem::create_directories(dir / "data");
  }

  // Runs the game at 1280 x 720 with `arguments` and a data folder in the run's folder; true when
  // it exits with 0.
  bool Run(const std::string& arguments) const {
    // The display and GL libraries leak at exit, which a sanitized build would report as a failure.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 420 xvfb-run -a -s \"-screen 0 1280x720x24\" '" +
                                game().string() + "' " + arguments + " --data-dir '" + (dir / "data").string() +
                                "' >'" + log().string() + "' 2>&1";
    return std::system(command.c_str()) == 0;
  }

  std::filesystem::path log() const { return dir / "log.txt"; }

  std::filesystem::path dir;

 private:
  static std::filesystem::path game() {
    const char* binDir = std::getenv("BRIGHTMARCH_BIN_DIR");
    return std::filesystem::path(binDir ? binDir : "") / "app" / "brightmarch";
  }
};

}  // namespace TestSupport
