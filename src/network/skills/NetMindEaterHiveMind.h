#pragma once

#include <vector>

#include "network/skills/NetMindEaterMarking.h"

// The Mind Eater's hive mind on a networked device: the brain in the hive-mind materials, a looped
// sound on the hero, and an eye over each unit the networked side names, for `effectDuration` s.
class NetMindEaterHiveMind : public NetMindEaterMarking {
 public:
  static constexpr int kLoop = 1;

  NetMindEaterHiveMind() : NetMindEaterMarking("hivemind") {}
  void Reflect(Engine::Reflector& r) override;
  void SkillPass1() override;

  float effectDuration = 12;
  std::vector<Engine::Ref<Engine::Transform>>& mindEyes = marks_.marks;
  Engine::Vector3& mindEyesScale = marks_.scale;
  int& eyeIndex = marks_.index;
  Engine::Ref<Engine::Transform>& pivot = marks_.pivot;

 protected:
  void OnStartMe() override;
  float Duration() const override { return effectDuration; }
  void OnMarkingStart() override;
  void OnMarkingReset() override;
};
