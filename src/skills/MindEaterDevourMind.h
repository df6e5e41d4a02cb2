/*
 * Binds the stun marks, their scale and their turn counter to the hooks of MindEaterLastingArea,
 * which does the actual hanging and returning. The references returned by the hooks let the base
 * change these fields directly.
 */
#pragma once

#include <vector>

#include "skills/MindEaterBrain.h"
#include "skills/MindEaterLastingArea.h"

// The Mind-Eater's ultimate: enemies inside the area get the skill's debuffs and wear a stun mark.
class MindEaterDevourMind : public MindEaterLastingArea {
 public:
  // An upper bound: fewer matching children simply make a smaller pool.
  static constexpr size_t kStunMarks = 12;

  void Reflect(Engine::Reflector& r) override;

  std::vector<float> effectDuration;
  Engine::Ref<Engine::GameObject> devourCircle;
  std::vector<Engine::Ref<Engine::Transform>> devourStun;
  // Overwritten at start with the first mark's own scale; the ones remain only if there is no
  // mark.
  Engine::Vector3 devourStunScale{1, 1, 1};
  int stunIndex = 0;
  int enemyLayer = -1;
  MindEaterBrain brainDisplay{"devour"};

 protected:
  void OnStartMe() override;
  std::vector<Engine::Ref<Engine::Transform>>& markers() override { return devourStun; }
  Engine::Vector3& markerScale() override { return devourStunScale; }
  int& markerIndex() override { return stunIndex; }
  bool Accepts(const Engine::GameObject& unit) const override;
  // The length is looked up per skill level.
  float AreaDuration() const override { return LevelValue(effectDuration); }
  MindEaterBrain* brain() override { return &brainDisplay; }
  void OnAreaStart() override;
};
