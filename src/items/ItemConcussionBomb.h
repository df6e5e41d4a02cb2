#pragma once

#include <vector>

#include "items/ItemScript.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/Layers.h"

namespace Engine {
class ParticleSystem;
}

// A blast at the aimed point: the item's effects on the enemies in its area, each knocked away
// from the centre by nine tenths of what separates it from the edge, stopping at obstacles.
class ItemConcussionBomb : public ItemScript {
 public:
  static constexpr float kPushShare = 0.9f;

  void Reflect(Engine::Reflector& r) override;
  void SetUserHero(Engine::GameObject* userHero) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();

  Engine::LayerMask collisionDetectionLayer;
  Engine::TweenEase easeType = Engine::TweenEase::EaseOutCubic;
  Engine::Vector3 destinationPos, destinationDir;
  float moveAmount = 0;
  float radius = 0;
  float explosionImpulseTime = 0.8f;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  int allyLayer = -1, enemyLayer = -1;

 protected:
  void OnAwake() override;
  // The hero-buff bomb has no particle systems.
  virtual bool withParticles() const { return true; }

 private:
  void KnockBack(Engine::GameObject* unit);
};
