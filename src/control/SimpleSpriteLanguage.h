#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

// Shows a sprite drawn in the player's language: English picks `english`, Portuguese and Spanish
// pick `portuguese`, other languages keep what the scene gave. The sprite is then set up again on
// the picked sheet: its quad shows the sheet's `...PixelDimensions` from the lower-left pixel, at
// the size the scene gave it. Without both materials it does nothing.
class SimpleSpriteLanguage : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  Engine::MaterialPtr english;
  Engine::Vector2 englishPixelDimensions;
  Engine::MaterialPtr portuguese;
  Engine::Vector2 portuguesePixelDimensions;

 private:
  void Wear(const Engine::MaterialPtr& material, Engine::Vector2 pixelDimensions);
  // The quad at `size` (0 keeps that side as it is), showing `pixelDimensions` of the sheet from
  // the pixel `lowerLeft`.
  void SetUpSprite(Engine::Vector2 size, Engine::Vector2 lowerLeft, Engine::Vector2 pixelDimensions);

  Engine::MaterialDescription englishDescription_;
  Engine::MaterialDescription portugueseDescription_;
};
