#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class Animation;
class RenderComponent;
}

// A hand rises at the aimed unit; its body sinks out of the battle and is held there, invisible
// and invincible, while the skill's damage over time works on it; then it comes back up.
class DarkElfVoidPortal : public SkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3, Finished = 4 };
  static constexpr float timeToPass1 = 0.5f, timeToPass2 = 1;

  DarkElfVoidPortal();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void UpdatePosition(Engine::Vector3 point);
  void DisableRenderer();

  Engine::Ref<Engine::GameObject> voidHand;
  int currentHit = 0;
  int totalHits = 5;
  float hitInterval = 1;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Engine::Transform> targetGraphics;
  Engine::Ref<Engine::GameObject> stunGraphics;
  std::vector<Engine::Ref<Engine::RenderComponent>> targetRenderer;
  Engine::Ref<Engine::Animation> handAnimation, voidAnimation;
  bool outOfSkill = false;
  float timeToPass3 = 0;
  Engine::Vector3 disposePosition{-5000, -5000, -5000};
  Engine::Vector3 moveAmount{0, -3, 0};
  Engine::Vector3 originalPosition;
  SkillState state = SkillState::Activation;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void SkillPass1();
  void Banish(AttributesController& unit);
  void GiveBack();
  void ShowBody();
  // The unit's own invisibility and invincibility before it was banished.
  bool banished_ = false;
  bool wasInvisible_ = false, wasInvincible_ = false;
};
