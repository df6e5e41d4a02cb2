#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A heal for the hero and every ally round it, each ally marked with one of eight glows hung on
// its pivot in turn; the turn goes on from use to use.
class PaladinLayOnHands : public SkillScript {
 public:
  static constexpr int kHealingCopies = 8;

  PaladinLayOnHands() { parking = {0, 5000, 0}; }
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void PlaySound();

  Engine::Ref<Engine::GameObject> FX2;
  Engine::Ref<Engine::GameObject> healingFXTemplate;
  std::vector<Engine::Ref<Engine::Transform>> healingFX;
  int fxIndex = 0;
  Engine::Vector3 disposePosition{0, 5000, 0};
  float timeToPass1 = 0.5f;
  bool didPass1 = false;
  float timeToPass2 = 1.5f;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void MarkAlly(Engine::GameObject* ally);
};
