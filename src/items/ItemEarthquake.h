#pragma once

#include <vector>

#include "items/ItemScript.h"

namespace Engine {
class AudioSource;
}

// Health changes for every enemy unit and, when set up so, every enemy structure of the whole map,
// shortly after use and then once a second, with a long camera shake and a looping sound.
class ItemEarthquake : public ItemScript {
 public:
  static constexpr int kVisuals = 8;
  static constexpr Engine::Vector3 kVisualRest{5000, -5000, 5000};

  void Reflect(Engine::Reflector& r) override;
  void SetUserHero(Engine::GameObject* userHero) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SkillPass2();
  void SkillPass3();
  void ResetScript();
  void ShakePosition();

  float effectInterval = 1;
  bool affectEnemies = false, affectAllies = false;
  int enemyLayer = -1, enemyStructures = -1, allyLayer = -1, allyStructures = -1;
  bool affectStructures = true;
  bool affectUnits = true;
  bool shakeCamera = true;
  int effectTimes = 1;
  Engine::Ref<Engine::GameObject> affectedEffectTemplate;
  std::vector<Engine::Ref<Engine::GameObject>> affectedEffects;
  bool playSoundInLoop = true;
  int effectedTimes = 0;
  int damage = 0;
  Engine::Vector3 disposePosition = kVisualRest;
  std::vector<Engine::Ref<AttributesController>> affectedUnits;

 protected:
  void OnAwake() override;

 private:
  bool Gathers(const AttributesController& unit) const;
  Engine::AudioSource* areaAudio() const;
};
