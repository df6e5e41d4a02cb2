#pragma once

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Material.h"

namespace Engine {
class RenderComponent;
class SpriteText;
class Transform;
}  // namespace Engine

// The victory and defeat banner of a networked match with its "Next" button: parked at depth
// -2000 until SetAlpha fades the outcome's banner in and then brings the button.
class EndGameEffect : public Engine::Behaviour {
 public:
  static constexpr float kButtonDelay = 0.5f;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  // `deltaTime` is added per frame in place of the frame time.
  Engine::Routine SetAlpha(bool victory, float deltaTime);
  Engine::Routine BringButton(float deltaTime);
  void Dismiss();

  Engine::Ref<Engine::Transform> victoryTransform, defeatTransform, buttonTransform;
  Engine::Ref<Engine::RenderComponent> victoryBackground, victoryText, defeatBackground, defeatText;
  Engine::Ref<Engine::SpriteText> nextText;
  float alphaTimer = 2;
  float alphaTimerCount = 0;
  bool colorSet = false;
  // The banner's own copies of its materials, faded in.
  Engine::MaterialPtr backgroundMaterial, backgroundTextMaterial;
  Engine::Color newColor = Engine::Color::white();

 private:
  void ApplyColor();
};
