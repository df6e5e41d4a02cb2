#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

namespace TestSupport {

// Runs `body` in a forked child that reports progress through a pipe and is then killed.
class Child {
 public:
  template <typename Body>
  explicit Child(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      body(fds[1]);
      for (;;) pause();
    }
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~Child() {
    Kill();
    if (readFd_ >= 0) close(readFd_);
  }

  // The next report, or -1 when the child stopped (its end of the pipe closes) or hung, silent
  // for five minutes: a loaded machine may keep a working child quiet for long.
  long long Read() {
    long long value = 0;
    std::size_t got = 0;
    while (got < sizeof value) {
      pollfd ready{readFd_, POLLIN, 0};
      if (poll(&ready, 1, 300000) <= 0) return -1;
      const ssize_t n = read(readFd_, reinterpret_cast<char*>(&value) + got, sizeof value - got);
      if (n <= 0) return -1;
      got += static_cast<std::size_t>(n);
    }
    return value;
  }

  // The parent keeps pace with the reports, so a kill right after one always lands at the same
  // point of the child's action; a pause varied by `round` (under 2.5 ms) lets it land anywhere.
  static void PauseBeforeKill(int round) { usleep(static_cast<useconds_t>(397 * round % 2500)); }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  bool started() const { return pid_ > 0 && readFd_ >= 0; }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};

inline void Report(int fd, long long value) {
  if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(3);
}

}  // namespace TestSupport
