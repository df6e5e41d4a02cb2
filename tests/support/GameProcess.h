#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

// The game executable of this build.
inline std::filesystem::path GameExecutable() {
  const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
  return std::filesystem::path(bin ? bin : "") / "app" / "brightmarch";
}

// What a file holds now; empty when it is missing.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the game with `arguments`, its standard output and error into `output`.
inline pid_t LaunchGame(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(out, 2);
  std::vector<std::string> command = {GameExecutable().string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

}  // namespace TestSupport
