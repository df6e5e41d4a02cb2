#pragma once

#include <string>
#include <vector>

#include "items/ItemScript.h"

namespace Engine {
class Animation;
class AudioSource;
}  // namespace Engine

// Roots the units of the aimed area and every unit that steps into it while it stays open, each
// once per use, with a root visual from a ring of eight.
class ItemEntangle : public ItemScript {
 public:
  static constexpr int kVisuals = 8;
  static constexpr Engine::Vector3 kDisposePosition{0, -5000, 0};

  void Reflect(Engine::Reflector& r) override;
  void SetUserHero(Engine::GameObject* userHero) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SetTarget(Engine::Transform* targ);
  void ResetScript();

  std::vector<Engine::Ref<Engine::GameObject>> affectedTargets;
  Engine::Vector3 disposePosition = kDisposePosition;
  float effectDuration = 3;
  bool affectEnemies = false, affectAllies = false;
  bool startedEffect = false;
  int currentFX = 0;
  Engine::Ref<Engine::GameObject> graphics;
  Engine::Ref<Engine::GameObject> affectedGraphics;
  std::string affectedGraphicsAnim;
  std::vector<Engine::Ref<Engine::GameObject>> affectedTrans;
  std::vector<Engine::Ref<Engine::Animation>> affectedAnims;
  int allyLayer = -1, enemyLayer = -1;

 protected:
  void OnAwake() override;

 private:
  void Root(Engine::GameObject* unit);
  bool Listed(const Engine::GameObject* unit) const;
  Engine::AudioSource* areaAudio() const;
};
