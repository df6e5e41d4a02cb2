#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UIButton;
class UISprite;
}  // namespace Engine

// An older lock on a ladder button: the button starts disabled and grey, and opens once the
// ladder exists and the player has cleared the stages it asks for. The first one is kept
// across scenes.
class ToggleArenaPVPMenu : public Engine::Behaviour {
 public:
  static ToggleArenaPVPMenu* Instance() { return instance_; }
  static void ClearStatics() { instance_ = nullptr; }

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UnlockArenaPVP();
  static bool LadderOpen();

  Engine::Ref<Engine::GameObject> _arenaPVPMenu;
  Engine::Ref<Engine::GameObject> _lockIcon;
  Engine::Ref<Engine::UIButton> _arenaPVPButtonScript;
  Engine::Ref<Engine::UISprite> _arenaPVPSpriteScript;

 private:
  static inline ToggleArenaPVPMenu* instance_ = nullptr;
};
