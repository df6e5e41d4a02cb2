/*
 * Holds the timetable, effect copies and progress of the hail skill. ArrowUp, ShowArrowImpact, the
 * two alpha updates and HideTargets are called by name from Invoke and the tweens, so a rename has
 * to change those strings too.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/base/Vector.h"
#include "skills/MarkerPool.h"
#include "skills/SkillScript.h"

namespace Engine {
class Animation;
class RenderComponent;
class TrailRenderer;
}

// Five great arrows are shot up and fall on the aimed area, which is hit twice; each enemy hit
// the second time shows one of six effects, reused in turn.
class DarkElfHailOfArrows : public SkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass1b = 2, SkillPass2 = 3, SkillPass3 = 4, Finished = 5 };
  // Seconds into the use, rising in the order of the states, since OnRunning reaches each only
  // after the one before.
  static constexpr float timeToPass1 = 0.5f, timeToPass1b = 1.1f, timeToPass2 = 2.05f, timeToPass3 = 5;
  static constexpr int totalArrows = 5;
  static constexpr float targetsAlphaTiming = 0.3f, pentagramAlphaTiming = 0.3f;

  DarkElfHailOfArrows();
  void Reflect(Engine::Reflector& r) override;

  void ArrowUp();
  void ShowArrowImpact();
  void UpdateTargetsAlpha(float alpha);
  void UpdatePentagramAlpha(float alpha);
  void HideTargets();

  Engine::Vector3 disposePosition{-5000, -5000, -5000};
  SkillState state = SkillState::Activation;
  Engine::Ref<Engine::GameObject> arrowLaunch, pentagramAssets, enemyEffectTemplate;
  int launchedArrows = 0;
  // Seconds from SkillPass1 to each impact, with at least one entry per arrow. The longest, 1.53,
  // added to 0.5 gives 2.03, just ahead of the second hit at 2.05.
  std::array<float, 5> fallingTimes{0.25f, 0.57f, 0.89f, 1.53f, 1.21f};
  std::vector<Engine::Ref<Engine::GameObject>> enemyEffects;
  std::vector<Engine::Ref<Engine::Animation>> arrowsFalling;
  std::vector<Engine::Ref<Engine::RenderComponent>> arrowTargets;
  Engine::Ref<Engine::RenderComponent> pentagram, circle;
  Engine::Ref<Engine::Animation> arrowLaunchAnim;
  Engine::Ref<Engine::TrailRenderer> arrowLaunchTrail;
  int currentArrow = 1;
  int currentImpact = 0;
  // Set once SkillPass2 has released the hero, cleared by OnActivate.
  bool outOfSkill = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FindGroundMarks();
  void SkillPass1();
  void SkillPass2();
  void ShowTargets();
  MarkerPool enemyMarks_;
};
