#pragma once

#include <array>

#include "network/skills/NetSkillScript.h"
#include "skills/RedStormBlade.h"

namespace Engine {
class Collider;
}

// The Red Storm's charge on a networked device. The server picks the end point (SkillPass1Server)
// and the devices play the rush to it (SetChargePosition): the model dashes there, the hero follows
// on the landing, and the explosion plays. Without a landing the use ends 2 s after activation.
class NetRedStormCharge : public NetSkillScript {
 public:
  static constexpr float kLimit = 2.0f;

  NetRedStormCharge();

  void SkillPass1Server();
  void SetChargePosition(Engine::Vector3 hit);
  void Charged();
  void UpdateAlpha(float alpha);
  // The collector's message; a charge takes no unit from it.
  void SetTarget(Engine::Transform*) {}
  void Finished();

  float timeToSkill = 0;
  float timeToPass2 = 0.4f, timeToPass3 = 1.2f;
  bool didPass2 = false, didPass3 = false;
  Engine::Ref<Engine::Collider> heroColider;
  Engine::Ref<Engine::GameObject> explosion;
  Engine::Vector3 target;
  bool isChasing = false, didCharge = false;
  std::array<Engine::Ref<Engine::Transform>, 2> chargeEffect{};

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SetColliderOn(bool on);
  void StartRush(Engine::Vector3 towards);
  void SendToStreaks(const char* message);
  RedStormBlade blade_;
};
