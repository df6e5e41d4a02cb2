#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UIButton;
class UILabel;
class UIToggle;
}  // namespace Engine

// The pause screen's parts, for the code that fills and drives it (the options controller).
class InGamePause : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  Engine::Ref<Engine::UIButton> statsBtn;
  Engine::Ref<Engine::UIButton> characterBtn;
  Engine::Ref<Engine::UIButton> closeBtn;
  Engine::Ref<Engine::UIToggle> soundToggle;
  Engine::Ref<Engine::UIToggle> musicToggle;
  Engine::Ref<Engine::UIButton> switchBtn;
  Engine::Ref<Engine::UILabel> missionsTitleLabel;
  Engine::Ref<Engine::UILabel> missionsTextLabel;
  Engine::Ref<Engine::UILabel> statsTitleLabel;
  Engine::Ref<Engine::UILabel> statsTextLabel;
};
