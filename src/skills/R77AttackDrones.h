#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/TemplateRef.h"
#include "skills/SkillScript.h"

namespace Engine {
class RenderComponent;
}

// Summons drones that circle the hero on a turning ring and fight for its side until the level's
// time is up; then each living drone dies. The drones are made once, at set-up, and revived at
// every summon.
class R77AttackDrones : public SkillScript {
 public:
  // Fresh spots drawn for a drone before it takes the hero's own place.
  static constexpr int kSpotDraws = 32;

  R77AttackDrones() {
    placeOnStart = false;
    targetsOnStart = false;
  }
  void Reflect(Engine::Reflector& r) override;

  void PlaySound();
  // Where a drone of capsule `radius` stands around `center`: the first random spot no obstacle
  // or structure holds.
  static Engine::Vector3 FindSpot(Engine::Vector3 center, float radius);

  Engine::TemplateRef m_template;
  std::vector<int> ammount;
  std::vector<float> timeToFinish;
  float m_chaseCircleRadius = 2;
  float m_rotationSpeed = 90;
  std::vector<Engine::Ref<Engine::RenderComponent>> FX;
  Engine::Ref<Engine::Animation> skyLight;
  float timeToPass1 = 0.5f;
  float timeToPass2 = 1.25f;
  std::vector<Engine::Ref<AttributesController>> m_summons;
  Engine::Ref<Engine::Transform> m_droneChasePivotTransform;
  std::vector<Engine::Ref<Engine::GameObject>> m_droneChaseTransforms;
  int m_heroMask = 0;
  float timer = 0;
  bool exitingSkill = false;
  bool didPass1 = false;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void MakePool();
  void CleanUp();
  void ShowFX(bool on);
  void Summon();
  void SpawnDrone(AttributesController& drone, Engine::GameObject* ringPoint);
  int LevelCount() const;
};
