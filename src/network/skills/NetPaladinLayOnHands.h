#pragma once

#include <array>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class RenderComponent;
}

// The Crusader's heal on a networked device: the "heal" clip, the glow on the sword and two sounds;
// each ally the server names gets one of eight healing copies on its pivot. The cooldown call is
// made at the reset.
class NetPaladinLayOnHands : public NetSkillScript {
 public:
  NetPaladinLayOnHands();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void PlaySound();
  // Network layer, no caller: one healed ally, in the order the server names them.
  void SetTargetClient(Engine::GameObject* target);

  Engine::Ref<Engine::RenderComponent> FX2;
  Engine::Ref<Engine::Transform> healingFXTemplate;
  std::array<Engine::Ref<Engine::Transform>, 8> healingFX{};
  int fxIndex = 0;
  Engine::Ref<Engine::Animation> heroAnimator;
  float timeToSkill = 0;
  float timeToPass1 = 0.5f;
  bool didPass1 = false;
  float timeToPass2 = 1.5f;
  bool didPass2 = false;
  int countTarges = -1;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass2();
};
