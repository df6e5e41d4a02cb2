#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The game itself, run as a player would start it, with its log kept in a file of the test's own
// temporary folder.
namespace GameRun {

inline std::filesystem::path TempDir() {
  const char* dir = std::getenv("TMPDIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

// Runs the game with `options` and a fresh data folder; the log's text (empty when it never ran).
inline std::string Run(const std::string& name, const std::string& options) {
  const std::filesystem::path data = TempDir() / ("run-" + name);
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  const std::filesystem::path log = data / "out.log";
  const std::string command = std::string("\"") + BRIGHTMARCH_APP + "\" --data-dir \"" + data.string() + "\" " + options +
                              " > \"" + log.string() + "\" 2>&1";
  if (std::system(command.c_str()) == -1) return {};
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace GameRun
