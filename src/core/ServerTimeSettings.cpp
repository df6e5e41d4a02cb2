/*
 * Loads the web endpoint list from a JSON file on first request and keeps it for later calls.
 * endpoints() fills the cache through ReadEndpoints(), which swaps in the whole built-in list on
 * any problem, and Reload() empties the cache so the next request reads the file again.
 */
#include "core/ServerTimeSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Vantiry {
namespace {

constexpr const char* kSettingsFile = "settings/server-time.json";

// Empty means not read yet. A fallback list is cached too, so a broken file is reported once per
// load.
std::optional<std::vector<std::string>>& cached() {
  static std::optional<std::vector<std::string>> endpoints;
  return endpoints;
}

std::vector<std::string> ReadEndpoints() {
  const std::string path = Engine::Application::contentPath() + "/" + kSettingsFile;
  const auto fallBack = [&path](const std::string& reason) {
    Engine::Debug::LogWarning("Server time settings " + path + ": " + reason + "; using the built-in endpoints");
    return ServerTimeSettings::BuiltInEndpoints();
  };
  std::ifstream file(path);
  if (!file) return fallBack("cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  const Engine::Json json = Engine::ParseJson(text.str(), path);
  if (json.is_discarded() || !json.is_object()) return fallBack("not a JSON object");
  const auto list = json.find("endpoints");
  if (list == json.end() || !list->is_array() || list->empty()) return fallBack("\"endpoints\" is not a list of URLs");
  std::vector<std::string> endpoints;
  for (const Engine::Json& entry : *list) {
    // One bad entry rejects the whole list: two good URLs and an empty string give the built-in
    // endpoints.
    if (!entry.is_string() || entry.get<std::string>().empty()) return fallBack("\"endpoints\" holds a value that is not a URL");
    endpoints.push_back(entry.get<std::string>());
  }
  return endpoints;
}

}  // namespace

std::vector<std::string> ServerTimeSettings::BuiltInEndpoints() {
  return {"https://www.debian.org/", "https://www.kernel.org/"};
}

const std::vector<std::string>& ServerTimeSettings::endpoints() {
  if (!cached()) cached() = ReadEndpoints();
  return *cached();
}

// Destroys the cached vector, so references from endpoints() must not be kept across this call.
void ServerTimeSettings::Reload() { cached().reset(); }

}  // namespace Vantiry
