#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

constexpr std::size_t kMaxHolderText = 32;

// The holder's process id as it wrote it; empty when it has not yet.
std::string HolderText(int fd) {
  char text[kMaxHolderText] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

}  // namespace

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);  // closing releases the lock
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& path) {
  // Close-on-exec: a program the game starts must not keep the folder locked after the game ends.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    reason_ = "the lock file " + path + " cannot be made: " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = error == EWOULDBLOCK ? HolderText(fd) : std::string();
    close(fd);
    if (error != EWOULDBLOCK) {
      reason_ = "the lock file " + path + " cannot be locked: " + std::strerror(error);
      return Result::Unavailable;
    }
    reason_ = "another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
              " holds the lock file " + path;
    return Result::HeldElsewhere;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    // The lock holds without the id: only the message of a second copy is the poorer for it.
  }
  fd_ = fd;
  reason_.clear();
  return Result::Taken;
}

}  // namespace Engine
