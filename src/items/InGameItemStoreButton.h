#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
}  // namespace Engine
class ItemTemplateInGame;

// The action button of a store row: orange "buy" for an item in a slot, green "buy" without
// stock, blue "select" for an item in stock. The hidden faces go out of the camera's depth range.
class InGameItemStoreButton : public Engine::Behaviour {
 public:
  static constexpr float kHiddenWorldDepth = 5000;
  static constexpr float kTextLift = -0.5f;

  void Reflect(Engine::Reflector& r) override;

  void UpdateButton();
  void ButtonPress();
  // The face shown now.
  const Engine::GameObject* shownFace() const { return shown_.get(); }

  // The row (`template` in the game's other dialect, a keyword here).
  Engine::Ref<ItemTemplateInGame> templateRow;
  Engine::Ref<Engine::GameObject> buttonBlue, buttonOrange, buttonGreen;
  Engine::Ref<Engine::SpriteText> buttonText;

 private:
  Engine::Ref<Engine::GameObject> shown_;
};
