#pragma once

#include <functional>
#include <string>

// Where the static-data loaders send what goes wrong: analytics events, and issue reports for the
// makers. Both are also written to the log with their source.
struct StaticDataReports {
  // Posts an issue report; installed by the services layer. Without it reports are only logged.
  static inline std::function<void(const std::string& text)> criticalForm;

  static void Event(const std::string& name, const std::string& source);
  static void Critical(const std::string& text, const std::string& source);
};
