#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace TestSupport {

// A new, empty folder of a unique name under the system's temporary folder, so checkouts that run
// the same suite at once never share one; empty when it cannot be made.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Removes a folder made by MakeTempFolder with all it holds; nothing for an empty path.
inline void RemoveTempFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// A temporary folder removed when it goes out of scope, a failed assertion's early return included.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) : path_(MakeTempFolder(prefix)) {}
  ~TempFolder() { RemoveTempFolder(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace TestSupport
