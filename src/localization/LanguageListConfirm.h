#pragma once

#include <string>

#include "localization/LanguageSwitch.h"
#include "platform/engine/Behaviour.h"

// The confirm button of a language list: switches to the picked item's language and reloads `scene`.
// The switch runs on the next update, so the button's own scene is never torn down under its click.
class LanguageListConfirm : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Update() override;

  // Bound to the button.
  void Confirm() { pending_ = true; }

  std::string scene = kMenuSceneName;

 private:
  bool pending_ = false;
};
