#pragma once

#include "menus/PopUpFrame.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UISprite;
}

// A nine-part box without text or buttons, sized to any frame: the box around a popup's input.
class SimpleBox : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  // Sizes the nine parts to frameWidth x frameHeight pixels and moves the box yOffSet above the place
  // it started at.
  void CreateFrame(float frameWidth, float frameHeight, float yOffSet);
  void RemoveColliders();

  float width() const;
  float height() const;

  PopUpFrame::PopUpAnchor anchor = PopUpFrame::PopUpAnchor::CENTER;
  bool removedColliders = false;
  int colliderSwitches = 0;
  // Each box keeps the place it started at.
  Engine::Vector2 originalPos;
  Engine::Ref<Engine::UISprite> background, upper, bottom, left, right, upperLeft, upperRight, bottomLeft, bottomRight;
};
