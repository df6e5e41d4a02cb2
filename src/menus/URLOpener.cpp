/*
 * Hands addresses to the platform's URL opener from two sources: a reflected field on the
 * component and a JSON file searched by name. LinkAddress turns an unreadable file or a missing
 * entry into an empty string after logging it, and OpenLink takes that empty string as its signal
 * to open nothing.
 */
#include "menus/URLOpener.h"

#include <fstream>
#include <sstream>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"

namespace {
constexpr const char* kLogContext = "URLOpener";
}

void URLOpener::Reflect(Engine::Reflector& r) { r.Field("_discordURL", _discordURL); }

void URLOpener::OpenDiscord() {
  if (_discordURL.empty()) {
    Engine::Debug::LogWarning("no community page address set on " + gameObject()->name(), kLogContext);
    return;
  }
  Engine::Application::OpenURL(_discordURL);
}

std::string URLOpener::LinkAddress(const std::string& name) {
  const std::string path = Engine::Application::contentPath() + "/" + kLinksFile;
  std::ifstream file(path);
  if (!file) {
    Engine::Debug::LogWarning(path + ": cannot be read; no link \"" + name + "\"", kLogContext);
    return {};
  }
  std::stringstream text;
  text << file.rdbuf();
  const Engine::Json json = Engine::ParseJson(text.str(), path);
  // Only an object is searched; other JSON takes end() and reaches the warning below. An entry
  // whose value is a number counts as missing too.
  const auto found = json.is_object() ? json.find(name) : json.end();
  if (!json.is_object() || found == json.end() || !found->is_string()) {
    Engine::Debug::LogWarning(path + ": no address under \"" + name + "\"", kLogContext);
    return {};
  }
  return found->get<std::string>();
}

bool URLOpener::OpenLink(const std::string& name) {
  const std::string address = LinkAddress(name);
  return !address.empty() && Engine::Application::OpenURL(address);
}
