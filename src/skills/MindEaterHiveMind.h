/*
 * Hands the eye marks and a fixed duration to MindEaterLastingArea, which hangs the eyes on units
 * and takes them back. Unlike the stun marks, the eyes come from reflected data and not from a
 * search among children.
 */
#pragma once

#include <vector>

#include "skills/MindEaterBrain.h"
#include "skills/MindEaterLastingArea.h"

// The Mind-Eater's ally area: allies inside (the hero too) get the skill's buffs and wear an eye.
class MindEaterHiveMind : public MindEaterLastingArea {
 public:
  void Reflect(Engine::Reflector& r) override;

  // One value for all levels; the base adds 0.5 s before it resets, so 10 ends at 10.5 s.
  float effectDuration = 10;
  std::vector<Engine::Ref<Engine::Transform>> mindEyes;
  Engine::Vector3 mindEyesScale{1, 1, 1};
  int eyeIndex = 0;
  MindEaterBrain brainDisplay{"hivemind"};

 protected:
  std::vector<Engine::Ref<Engine::Transform>>& markers() override { return mindEyes; }
  Engine::Vector3& markerScale() override { return mindEyesScale; }
  int& markerIndex() override { return eyeIndex; }
  bool Accepts(const Engine::GameObject& unit) const override;
  float AreaDuration() const override { return effectDuration; }
  MindEaterBrain* brain() override { return &brainDisplay; }
  void OnAreaStart() override;
  void OnRelease() override;
  void OnAreaEnd() override;
};
