#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// A side's healing altar: heroes of its side standing in its trigger get a share of their
// maximum hit points every effectFrequency seconds; a full computer hero goes back to its lane.
class AltarRegeneration : public Engine::Behaviour {
 public:
  enum class AltarSide { Blue = 0, Red = 1 };

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
  void SkillPass1();
  void OnHeroRespawn();
  bool isMember(const Engine::GameObject* object) const;

  AltarSide altarTeam = AltarSide::Blue;
  std::string layer;
  std::vector<Engine::Ref<Engine::GameObject>> team;
  float effectFrequency = 1;
  float effectFrequencyTimer = 0;
  float effectHP = 10;
  float radius = 0;
  bool doFixedUpdate = false;

 private:
  void Leave(Engine::GameObject* member);
};
