#pragma once

#include <vector>

#include "network/skills/NetMindEaterMarking.h"

// The Mind Eater's devour on a networked device: the brain in the devour materials, the devour
// circle, and a stun marker (the skill object's "devour_stun" children, at most 12) over each unit the
// networked side names, for the level's time.
class NetMindEaterDevourMind : public NetMindEaterMarking {
 public:
  static constexpr size_t kMarkers = 12;

  NetMindEaterDevourMind() : NetMindEaterMarking("devour") {}
  void Reflect(Engine::Reflector& r) override;

  std::vector<float> effectDuration;
  std::vector<Engine::Ref<Engine::Transform>>& devourStun = marks_.marks;
  Engine::Vector3& devourStunScale = marks_.scale;
  int& stunIndex = marks_.index;
  Engine::Ref<Engine::Transform>& pivot = marks_.pivot;
  Engine::Ref<Engine::GameObject> devourCircle;

 protected:
  void OnStartMe() override;
  float Duration() const override { return LevelValue(effectDuration); }
  void OnMarkingStart() override;
};
