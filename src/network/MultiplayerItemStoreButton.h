#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
class Transform;
}  // namespace Engine
class ItemTemplateInGame_MP;

// The buy, select or upgrade button of a networked store row: one of its three faces is shown at
// the button's depth, the others far behind, with the caption just in front of the shown one.
class MultiplayerItemStoreButton : public Engine::Behaviour {
 public:
  static constexpr float kAwayDepth = 5000;

  void Reflect(Engine::Reflector& r) override;

  void UpdateButton();
  void ButtonPress();

  Engine::Ref<ItemTemplateInGame_MP> templateRow;
  Engine::Ref<Engine::Transform> buttonBlue, buttonOrange, buttonGreen;
  Engine::Ref<Engine::SpriteText> buttonText;
};
