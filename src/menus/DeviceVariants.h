#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UITexture;
}  // namespace Engine

// The device variants of the older sprite menus, chosen when their objects start: this build is
// the Android one, so a button takes its Android method and loses its iPhone sprites.
class ChangeButton : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  std::vector<Engine::Ref<Engine::GameObject>> IphoneButtonSprites;
  std::string MethodToInvokeIphone;
  std::vector<Engine::Ref<Engine::GameObject>> AndroidButtonSprites;
  std::string MethodToInvokeAndroid;
};

// A picture in its phone or tablet variant by the screen's width; removes itself once chosen.
class ChangeTexture : public Engine::Behaviour {
 public:
  static constexpr int kTabletWidth = 1000;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  std::string iPhoneTexture, iPadTexture, actualTexture;
  Engine::Ref<Engine::UITexture> sprite;
};
