#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

// Stands in for a scene whose own content is not built yet: it logs that it is a placeholder
// and, for a scene reached through the loading screen, takes the loading screen away.
class ScenePlaceholder : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  std::string message;
  bool dismissLoading = false;
};
