#pragma once

#include <string>

// The start-up's configuration values from content/settings: the server-time endpoint, the
// public-address lookup page (empty: no lookup) and the encrypted store's password and salt.
struct StartupSettings {
  std::string serverTimeUrl;
  std::string publicAddressUrl;
  std::string prefsPassword;
  std::string prefsSalt;

  static constexpr const char* kStartupFile = "settings/startup.json";
  static constexpr const char* kSecurePrefsFile = "settings/secure-prefs.json";

  // Read once on first use; a missing or broken file leaves its values empty and says why.
  static StartupSettings& current();
  static StartupSettings Load(const std::string& contentDir);
  // The next current() reads the files again (test fixtures).
  static void Forget();
};
