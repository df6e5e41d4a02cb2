#pragma once

#include <string>
#include <vector>

// A bounded list of texts in the preference store: up to ten entries under key + "_000" ..
// key + "_009", the run from "_000" up to the first missing key. Adding to a full list drops
// the oldest.
class LinkedPlayerPrefs {
 public:
  static constexpr int MAXELEMENTS = 10;

  static std::vector<std::string> GetString(const std::string& key);
  static void AddString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static std::string ToString(const std::string& key);

 private:
  static std::string EntryKey(const std::string& key, int index);
  static void WarnEmpty(const std::string& key);
};
