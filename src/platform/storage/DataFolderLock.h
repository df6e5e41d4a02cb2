#pragma once

#include <string>

namespace Engine {

// One running game per data folder: a second copy on the same save would write its own older
// values over the first one's progress, and start its log over the first one's. The lock is the
// kernel's (flock on a file of the folder), so a game that is killed leaves none behind.
class DataFolderLock {
 public:
  enum class Result {
    Taken,
    HeldElsewhere,  // another process holds it; reason() names it
    Unavailable,    // the lock file cannot be made (a read-only folder): nothing can be overwritten
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock of the file at `path`, created when missing, and writes this process's id in it.
  Result Acquire(const std::string& path);
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  std::string reason_;
};

}  // namespace Engine
