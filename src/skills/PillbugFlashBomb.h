/*
 * Holds what one throw carries from activation to reset: the scene parts found at set-up, the aim
 * point, and the time and flag of each step.
 */
#pragma once

#include "platform/base/Vector.h"
#include "skills/PillbugScript.h"

namespace Engine {
class RenderComponent;
}

// A bomb lobbed onto the aim point; its explosion stuns the units of the skill's area.
class PillbugFlashBomb : public PillbugScript {
 public:
  static constexpr const char* kPillBug = "Pill Bug";
  static constexpr const char* kHandPath =
      "Graphics/PillbugPelvis/PillbugSpine1/PillbugSpine2/PillbugSpine3/PillbugRibcage/PillbugRCollarbone/"
      "PillbugRUpperarm/PillbugRForearm/PillbugRPalm/Flash_bomb";

  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void Finished();
  // The lob's start names this method and Explode as text, so a rename has to change those strings
  // as well.
  void UpdatePosition(Engine::Vector3 v);
  void Explode();

  Engine::Ref<Engine::RenderComponent> holdingBomb;
  Engine::Ref<Engine::Transform> flashBomb;
  Engine::Ref<Engine::Animation> explosion;
  // Copied from the skill position at the first step, so later aim changes do not bend the throw.
  Engine::Vector3 targetPosition;
  float height = 1.4f;
  float time = 0.6f;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 0.5f;
  float timeToFinish = 1.25f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  bool isPillBug() const;
  void ShowBomb(bool shown);
};
