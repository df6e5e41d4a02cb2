#pragma once

#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings by key. Reads come from memory;
// Save() writes every change since the last Save in one transaction, so a process killed at
// any moment leaves the store as of its last completed Save. Before Open() the store lives
// in memory only; changes made then are applied over the file's values when it opens.
// A Get of a key stored with another kind returns the default.
class PlayerPrefs {
 public:
  // Opens DIR/prefs.sqlite (creating it). A file that is not a valid store is moved aside,
  // kept, and a fresh store is used. A store that cannot be written (a read-only file or folder,
  // a full disk) is read, and this run's changes stay in memory. Returns false only when no store
  // could be opened at all.
  static bool Open(const std::string& dataDir);
  static void Close();  // saves pending changes first, then forgets every value
  static bool isOpen();
  static std::string path();  // empty while no store is open

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace Engine
