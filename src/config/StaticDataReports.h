#pragma once

#include <string>
#include <utility>

#include "platform/base/Hook.h"

// The services layer: issue reports for the makers. Without it reports are only logged.
struct IssueReportServices {
  Engine::Hook<void(const std::string& text)> criticalForm{};
};

// Where the static-data loaders send what goes wrong: analytics events, and issue reports for the
// makers. Both are also written to the log with their source.
class StaticDataReports {
 public:
  static void Install(IssueReportServices services) { issueReports_ = std::move(services); }
  static void ClearServices() { issueReports_ = {}; }

  static void Event(const std::string& name, const std::string& source);
  static void Critical(const std::string& text, const std::string& source);

 private:
  static inline IssueReportServices issueReports_;
};
