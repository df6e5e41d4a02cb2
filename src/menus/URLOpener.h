#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

// Opens the game's outside pages: the community chat page set on the component, and the menu's
// links by name from content/settings/links.json.
class URLOpener : public Engine::Behaviour {
 public:
  static constexpr const char* kLinksFile = "settings/links.json";

  void Reflect(Engine::Reflector& reflector) override;
  void OpenDiscord();

  // The address under `name` in the links file; a missing file, name or address is logged and
  // opens nothing.
  static bool OpenLink(const std::string& name);
  static std::string LinkAddress(const std::string& name);

  std::string _discordURL;
};
