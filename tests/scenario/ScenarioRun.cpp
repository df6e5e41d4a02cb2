/*
 * Gives each scenario a folder of its own, runs the game there as a child process and turns what
 * it leaves into values a test can check. The constructor wipes the folder, seeding fills the
 * store, and a run blocks until the game has ended, then loads the log and console into memory.
 * Log queries search that copy, which is empty before the first run, while saved values are read
 * from the store at each call.
 */
#include "ScenarioRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

std::filesystem::path TempDir() {
  const char* dir = std::getenv("TMPDIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

// A file that does not exist yet reads as an empty string, so PlayUntil can poll for the log
// before the game has created it.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ProfileKey(const std::string& key) { return std::string(Profile::kDefaultProfileName) + key; }

// The packaged content with only settings/startup.json replaced: the clock asks this machine, on a
// port nobody listens on, so that no run reaches out and every run stays unsynchronised alike.
std::filesystem::path ContentOverlay(const std::filesystem::path& target) {
  const std::filesystem::path content = BRIGHTMARCH_SOURCE_DIR "/content";
  std::filesystem::create_directories(target / "settings");
  for (const auto& entry : std::filesystem::directory_iterator(content)) {
    // The settings folder must be a real one: through a link to it, the startup.json written below
    // would land in the source tree.
    if (entry.path().filename() != "settings") std::filesystem::create_symlink(entry.path(), target / entry.path().filename());
  }
  for (const auto& entry : std::filesystem::directory_iterator(content / "settings")) {
    if (entry.path().filename() != "startup.json")
      std::filesystem::create_symlink(entry.path(), target / "settings" / entry.path().filename());
  }
  std::ofstream(target / "settings" / "startup.json") << R"({"serverTimeUrl": "http://127.0.0.1:9/date", "publicAddressUrl": ""})"
                                                      << "\n";
  return target;
}

}  // namespace

ScenarioRun::ScenarioRun(const std::string& name) : dir(TempDir() / ("scenario-" + name)) {
  // Two runs alive at once need different names, since an equal name would wipe the other's
  // folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
}

void ScenarioRun::SeedPastTutorial(int gold, const std::vector<Value>& more) const {
  Engine::PlayerPrefs::Open((dir / "data").string());
  Engine::PlayerPrefs::SetInt(ProfileKey(SaveKey::TUTORIAL_COMPLETED), 1);
  Engine::PlayerPrefs::SetInt(ProfileKey(SaveKey::GAMEFLOW_FIRST_GAMEPLAY), 1);
  Engine::PlayerPrefs::SetInt(ProfileKey(SaveKey::GOLD), gold);
  for (const Value& value : more) Engine::PlayerPrefs::SetInt(value.profiled ? ProfileKey(value.key) : value.key, value.value);
  Engine::PlayerPrefs::Save();
  Engine::PlayerPrefs::Close();
}

std::string ScenarioRun::Command(const std::string& options) {
  const std::filesystem::path content = dir / "content";
  // Built once per run object: a second game on the same folder reuses the overlay, as
  // create_symlink throws on a name already taken.
  if (!std::filesystem::exists(content)) ContentOverlay(content);
  // The content folder goes by the command, not this process's environment: runs start side by side.
  return "env BRIGHTMARCH_CONTENT_DIR='" + content.string() + "' '" + std::string(BRIGHTMARCH_APP) + "' --data-dir '" +
         (dir / "data").string() + "' " + options + " >'" + (dir / "console.txt").string() + "' 2>&1";
}

void ScenarioRun::ReadResults() {
  log_ = ReadFile(dir / "data" / "brightmarch.log");
  console_ = ReadFile(dir / "console.txt");
}

int ScenarioRun::Play(const std::string& options, int seconds) {
  // SIGTERM first: the game ends after its frame and writes its log; KILL if it does not.
  const std::string command = "timeout -k 10 " + std::to_string(seconds) + " " + Command(options);
  const int status = std::system(command.c_str());
  // Read before the early return, so that a failed run still has its log for the test's message.
  ReadResults();
  if (status == -1 || !WIFEXITED(status)) return -1;
  const int code = WEXITSTATUS(status);
  // `timeout` itself exits with 124 when the time is up, and 137 (128 + 9) when it had to send
  // KILL.
  return code == 124 || code == 137 ? -1 : code;
}

// Whether `log` holds the lines in their order.
static bool Reached(const std::string& log, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    // Each search starts at the previous match, so order counts: a menu loaded at start-up does
    // not satisfy a menu awaited after "Match over: ".
    at = log.find(line, at);
    if (at == std::string::npos) return false;
  }
  return true;
}

bool ScenarioRun::PlayUntil(const std::string& options, const std::vector<std::string>& until, int seconds) {
  // With exec the shell gives way to env and env to the game, so `pid` is the game's own and
  // SIGTERM reaches it directly.
  const std::string command = "exec " + Command(options);
  const pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit leaves the test process's exit handlers and buffered
    // output alone in the child.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  bool exited = false, reached = false;
  while (!exited && std::chrono::steady_clock::now() < deadline) {
    // Zero while the game runs; once it returns `pid` the child is reaped, and the loop ends
    // before that pid could be signalled again.
    exited = waitpid(pid, &status, WNOHANG) == pid;
    if (!exited && !reached && Reached(ReadFile(dir / "data" / "brightmarch.log"), until)) {
      reached = true;
      // A few frames more, so the screen that opened has settled, then the player closes the game.
      std::this_thread::sleep_for(std::chrono::seconds(2));
      kill(pid, SIGTERM);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!exited) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ReadResults();
  // A game that quits before the awaited lines, dies of the signal or outlasts the deadline gives
  // false.
  return reached && exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ScenarioRun::Tail(size_t chars) const {
  // The size test also keeps the subtraction from wrapping round when the log is shorter than
  // `chars`.
  return log_.size() > chars ? log_.substr(log_.size() - chars) : log_;
}

int ScenarioRun::Count(const std::string& fragment) const {
  int count = 0;
  for (size_t at = log_.find(fragment); at != std::string::npos; at = log_.find(fragment, at + 1)) ++count;
  return count;
}

std::vector<std::string> ScenarioRun::Lines(const std::string& from, const std::string& to) const {
  std::vector<std::string> lines;
  std::istringstream in(log_);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // Stays true once set, so without a `to` line the result runs to the log's end, and without
    // `from` it is empty.
    inside = inside || line.find(from) != std::string::npos;
    if (!inside) continue;
    for (size_t at = line.find(dir.string()); at != std::string::npos; at = line.find(dir.string(), at))
      line.replace(at, dir.string().size(), "<run>");
    lines.push_back(line);
    if (line.find(to) != std::string::npos) break;
  }
  return lines;
}

int ScenarioRun::Saved(const std::string& key) const {
  Engine::PlayerPrefs::Open((dir / "data").string());
  const int value = Engine::PlayerPrefs::GetInt(ProfileKey(key));
  Engine::PlayerPrefs::Close();
  return value;
}
