#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SpriteText.h"

// The language popup of the older options screen: its title and its two buttons, filled from the text
// store when it first becomes active.
class LanguageMenu : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  Engine::Ref<Engine::SpriteText> tittleText;
  Engine::Ref<Engine::SpriteText> okText;
  Engine::Ref<Engine::SpriteText> cancelText;
};
