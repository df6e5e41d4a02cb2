#pragma once

#include <array>
#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Color.h"
#include "skills/MarkerPool.h"

namespace Engine {
class RenderComponent;
class TrailRenderer;
}  // namespace Engine

// The Dark Elf's volley on a networked device: five great arrows leave the hero, fall on the
// pentagram of the aimed area, and each enemy in it at the second pass wears one of six marks.
class NetDarkElfHailOfArrows : public NetSkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass1b = 2, SkillPass2 = 3, SkillPass3 = 4, Finished = 5 };

  NetDarkElfHailOfArrows();
  void Reflect(Engine::Reflector& r) override;

  void ArrowUp();
  void SkillPass1();
  void PrepareArrowImpact();
  void ShowArrowImpact();
  void SkillPass1b() { state = SkillState::SkillPass1b; }
  void SkillPass2();
  void SkillPass3();
  void UpdateTargetsAlpha(float alpha);
  void UpdatePentagramAlpha(float alpha);

  float timeOnSkill = 0;
  float timeToPass1 = 0.5f, timeToPass1b = 1.1f, timeToPass2 = 2.05f, timeToPass3 = 5;
  SkillState state = SkillState::Activation;
  Engine::Ref<Engine::Transform> arrowLaunch, pentagramAssets, enemyEffectPrefab;
  int totalArrows = 5, launchedArrows = 0;
  float targetsAlphaTiming = 0.3f, pentagramAlphaTiming = 0.3f;
  std::array<float, 5> fallingTimes{};
  std::vector<Engine::Ref<Engine::Transform>> enemyEffects;
  std::vector<Engine::Ref<Engine::Animation>> arrowsFalling;
  std::vector<Engine::Ref<Engine::RenderComponent>> arrowTargets;
  Engine::Ref<Engine::RenderComponent> pentagram, circle;
  Engine::Ref<Engine::Animation> arrowLaunchAnim;
  Engine::Ref<Engine::TrailRenderer> arrowLaunchTrail;
  Engine::Color tmpTargetColor, tmpPentagramColor;
  int currentArrow = 1, currentImpact = 0;
  bool outOfSkill = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void FindPentagramParts();
  MarkerPool enemyMarks_;
};
