#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
}  // namespace Engine

// The placeholder screen of the local mediation service: what is shown, the seconds left, and
// the close control of an interstitial.
class AdPlaceholder : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  void Show(const std::string& kind, const std::string& placement, bool closable);
  void SetSecondsLeft(float seconds);
  // The close control's action.
  void Close();

  Engine::Ref<Engine::UILabel> title;
  Engine::Ref<Engine::UILabel> countdown;
  Engine::Ref<Engine::GameObject> closeButton;
};
