#pragma once

#include <mutex>
#include <string>

#include "platform/base/JsonFwd.h"

// The local analytics back-end: an append-only file of one JSON object a line. Lines already
// written are never rewritten, so a killed process loses at most the line being written (the next
// run ends that line before it appends).
class AnalyticsEventLog {
 public:
  bool Open(const std::string& path);
  void Close();
  bool isOpen() const;
  std::string path() const;
  void Append(const Engine::OrderedJson& record);

 private:
  static void EndCutLine(const std::string& path);

  mutable std::mutex mutex_;
  std::string path_;
  bool open_ = false;
};
