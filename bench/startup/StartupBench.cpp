#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMenuLoaded = "Scene loaded: MainMenu_03UI";
constexpr const char* kMenuEntry = "Menu entry:";

// The game this build made, or another one to compare (BRIGHTMARCH_BENCH_GAME).
std::string Game() {
  const char* other = std::getenv("BRIGHTMARCH_BENCH_GAME");
  return other && *other ? other : BRIGHTMARCH_GAME;
}

fs::path TempFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

struct Start {
  double menuLoadedMs = 0;  // wall time from the launch to the menu's scenes loaded
  double menuEntryMs = 0;   // ... to the menu's first screen opened
  double cpuMs = 0;         // the game's CPU time (all its threads) until then
  bool reached = false;
};

// Starts the game on `data`, reads its log from standard error until the menu opens, then kills
// it: what comes after the menu is no part of the start.
Start TimeOneStart(const fs::path& data, bool headless) {
  Start start;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return start;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> arguments = {Game(), "--data-dir", data.string(), "--frames", "1000000"};
  if (headless) arguments.push_back("--headless");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const Clock::time_point launched = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return start;
  }
  FILE* log = fdopen(pipeFds[0], "r");
  char* line = nullptr;
  std::size_t capacity = 0;
  while (getline(&line, &capacity, log) > 0) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    const std::string text(line);
    if (start.menuLoadedMs == 0 && text.find(kMenuLoaded) != std::string::npos) start.menuLoadedMs = ms;
    if (text.find(kMenuEntry) != std::string::npos) {
      start.menuEntryMs = ms;
      start.reached = start.menuLoadedMs > 0;
      break;
    }
  }
  free(line);
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  fclose(log);
  start.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return start;
}

// A save past the tutorial and the menu's tours, so that a start ends in the menu: made by one
// first start of the game, then marked as a player who has played on.
bool MakeMenuSave(const fs::path& folder) {
  const std::string command = "'" + Game() + "' --headless --frames 1500 --data-dir '" +
                              folder.string() + "' > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  if (!Engine::PlayerPrefs::Open(folder.string())) return false;
  Engine::PlayerPrefs::SetInt("Profile00_tutorialCompleted", 1);
  for (const char* tour : {"Maps", "Heroes", "FreeChest"})
    Engine::PlayerPrefs::SetInt(std::string("Profile00_tutorialMenu") + tour, 1);
  Engine::PlayerPrefs::SetInt("Profile00_tutorialMenuChest", 3);
  Engine::PlayerPrefs::SetInt("Profile00_tutorialUpgradeHeroes", 2);
  Engine::PlayerPrefs::Close();
  return true;
}

// Each start runs on a copy of the same save, so that every start finds the same state.
void StartToMenu(benchmark::State& state, bool headless) {
  if (!headless && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run it under xvfb-run");
    return;
  }
  const fs::path save = TempFolder("brightmarch-startup-save");
  if (save.empty() || !MakeMenuSave(save)) {
    state.SkipWithError("the menu save could not be made");
    return;
  }
  double loaded = 0, entry = 0, cpu = 0;
  for (auto _ : state) {
    const fs::path data = TempFolder("brightmarch-startup");
    fs::copy_file(save / "prefs.sqlite", data / "prefs.sqlite");
    const Start start = TimeOneStart(data, headless);
    fs::remove_all(data);
    if (!start.reached) {
      state.SkipWithError("the game did not reach its menu");
      break;
    }
    state.SetIterationTime(start.menuLoadedMs / 1e3);
    loaded += start.menuLoadedMs;
    entry += start.menuEntryMs;
    cpu += start.cpuMs;
  }
  fs::remove_all(save);
  const double runs = static_cast<double>(state.iterations());
  if (runs == 0) return;
  state.counters["menu_loaded_ms"] = loaded / runs;
  state.counters["menu_entry_ms"] = entry / runs;
  state.counters["cpu_ms"] = cpu / runs;
}

void BM_StartToMenuHeadless(benchmark::State& state) { StartToMenu(state, true); }
void BM_StartToMenuWindow(benchmark::State& state) { StartToMenu(state, false); }

BENCHMARK(BM_StartToMenuHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToMenuWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
