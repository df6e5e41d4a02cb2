/*
 * Checks the form of a password and salt and records success in one process-wide flag; neither
 * text is stored.
 */
#include "services/SecurePreferences.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"

namespace {

bool s_initialized = false;

bool AllLetters(const std::string& text) {
  // isalpha takes no negative values other than EOF, hence the unsigned char. Empty text passes,
  // so Init checks the length first.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

bool SecurePreferences::Init(const std::string& password, const std::string& salt) {
  if (password.size() != kPasswordLength) {
    Engine::Debug::LogError("the encrypted store's password must have " + std::to_string(kPasswordLength) +
                                " characters; the store stays closed",
                            "SecurePreferences");
    return false;
  }
  // Thirteen letters pass; twelve letters and a digit have the right length but fail AllLetters.
  if (salt.size() != kSaltLength || !AllLetters(salt)) {
    Engine::Debug::LogError("the encrypted store's salt must be " + std::to_string(kSaltLength) +
                                " letters; the store stays closed",
                            "SecurePreferences");
    return false;
  }
  s_initialized = true;
  return true;
}

bool SecurePreferences::initialized() { return s_initialized; }
void SecurePreferences::Reset() { s_initialized = false; }
