#pragma once

#include <string>

// The encrypted key-value store the build configures once at start-up with a password and a
// salt from the game's settings. The game keeps no data in it; only its set-up is checked.
class SecurePreferences {
 public:
  static constexpr size_t kPasswordLength = 23;
  static constexpr size_t kSaltLength = 13;

  // False, with a log line naming the reason, when the password or salt is not of the
  // configured form; the store then stays uninitialised.
  static bool Init(const std::string& password, const std::string& salt);
  static bool initialized();
  static void Reset();
};
