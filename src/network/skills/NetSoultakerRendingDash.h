#pragma once

#include <array>

#include "network/skills/NetSkillScript.h"

// The Soultaker's dash on a networked device: the hero, invisible for the whole use, rides the
// aiming object's wave to the aimed point with glowing knives and trails; it snaps onto the point
// once near it or once the wave stops, and stays where it is when the dash is blocked.
class NetSoultakerRendingDash : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3 };

  NetSoultakerRendingDash();
  void OnCollisionEnter(Engine::Collider* other) override;

  void UpdateAlpha(float alpha);
  // The collector's message; the dash takes no unit from it.
  void SetTarget(Engine::Transform*) {}
  void Finished() { ResetScript(); }

  Engine::Vector3 target;
  bool isChasing = false;
  std::array<Engine::Ref<Engine::Animation>, 2> blades{};
  Engine::Ref<Engine::Transform> trails;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0;
  float timeSkillPass1 = 0.5f, timeToFinish = 0.4f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass1();
  void SkillPass2();
  void Land();
};
