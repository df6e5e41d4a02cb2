#pragma once

#include <string>

// Where the static-data loaders send what goes wrong: analytics events, and issue reports for the
// makers. Both are also written to the log with their source.
class StaticDataReports {
 public:
  static void Event(const std::string& name, const std::string& source);
  static void Critical(const std::string& text, const std::string& source);
};
