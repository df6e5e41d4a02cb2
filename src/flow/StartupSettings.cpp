/*
 * Fills one settings object from two JSON files on first use and keeps it until Forget. Problems
 * with a file or a field are logged rather than thrown, so callers must be ready for empty values.
 */
#include "flow/StartupSettings.h"

#include <fstream>
#include <memory>
#include <optional>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogContext = "StartupSettings";

std::unique_ptr<StartupSettings>& Current() {
  static std::unique_ptr<StartupSettings> settings;
  return settings;
}

std::optional<Engine::Json> ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Engine::Debug::LogError("settings file " + path + " is missing", kLogContext);
    return std::nullopt;
  }
  Engine::Json json = Engine::ParseJson(in, path);
  // A parse failure shows up as a discarded value. An array or a bare value is refused too,
  // because TextField looks fields up by name.
  if (json.is_discarded() || !json.is_object()) {
    Engine::Debug::LogError("settings file " + path + " is not a JSON object", kLogContext);
    return std::nullopt;
  }
  return json;
}

std::string TextField(const Engine::Json& json, const char* field, const std::string& path) {
  const auto found = json.find(field);
  // An absent field is silently empty, while one of the wrong type is also logged.
  if (found == json.end()) return {};
  if (!found->is_string()) {
    Engine::Debug::LogError("settings file " + path + ": \"" + field + "\" is not a text", kLogContext);
    return {};
  }
  return found->get<std::string>();
}

}  // namespace

StartupSettings StartupSettings::Load(const std::string& contentDir) {
  StartupSettings settings;
  const std::string startupPath = contentDir + "/" + kStartupFile;
  if (const auto json = ReadJson(startupPath)) {
    settings.serverTimeUrl = TextField(*json, "serverTimeUrl", startupPath);
    settings.publicAddressUrl = TextField(*json, "publicAddressUrl", startupPath);
  }
  const std::string securePath = contentDir + "/" + kSecurePrefsFile;
  // Read whether or not the first file could be, so one broken file does not cost the values of
  // the other.
  if (const auto json = ReadJson(securePath)) {
    settings.prefsPassword = TextField(*json, "password", securePath);
    settings.prefsSalt = TextField(*json, "salt", securePath);
  }
  return settings;
}

StartupSettings& StartupSettings::current() {
  if (!Current()) Current() = std::make_unique<StartupSettings>(Load(Engine::Application::contentPath()));
  return *Current();
}

// References obtained from current() before this call are no longer valid after it.
void StartupSettings::Forget() { Current().reset(); }
