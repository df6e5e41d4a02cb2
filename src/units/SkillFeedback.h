#pragma once

#include <optional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/SelectionRings.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}
class Skill;
class SkillEffect;

// One aiming marker of the player's skill: the area on the ground, the aim line or the opponent
// marker. Puts selection rings on the units its area would affect while it is active.
class SkillFeedback : public Engine::Behaviour {
 public:
  static constexpr const char* BLUE_FEEDBACK_NAME = SelectionRings::kBlueRing;
  static constexpr const char* RED_FEEDBACK_NAME = SelectionRings::kRedRing;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  // While active, the marker follows the player's aim: the line stretches to it, the area moves
  // onto it facing the hero, the rotation marker turns to it.
  void Update() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  void StartFeedback();
  void UpdateFeedback(int newLayer);
  void ActivateFeedback();
  void DeactivateFeedback();
  Engine::GameObject* GetEffect() const;
  // The aim line's length towards a point: never beyond the skill's range.
  void StretchLineTo(Engine::Vector3 point, float range);

  std::vector<Engine::Ref<Engine::Transform>> lstRedFeedback, lstBlueFeedback;
  std::vector<Engine::Ref<Engine::GameObject>> lstRedAffected, lstBlueAffected;
  Engine::Vector3 disabled{0, -10000, 0};
  int myLayer = -1, redLayer = -1, blueLayer = -1, otherLayer = -1;
  int indexBlue = 0, indexRed = 0;
  bool enableRed = false, enableBlue = false;
  bool opponentFeedback = false, localFeedback = false, lineFeedback = false, rotationFeedback = false;
  bool enableFeedback = false;
  std::vector<Engine::Ref<SkillEffect>> effects;
  Engine::Ref<Engine::Transform> myChild;
  Engine::Ref<Skill> m_skill;
  float distance = 0;
  Engine::Vector3 originalPosition;

 private:
  void FollowAim(Engine::Vector3 aim, bool stickOpponent);
  void ReadEffects();
  void CollectRings();
  void ParkRings(std::vector<Engine::Ref<Engine::Transform>>& rings,
                 const std::vector<Engine::Ref<Engine::GameObject>>& affected, bool all);

  // The last point aimed at in this aim: a frame without a new one keeps it.
  std::optional<Engine::Vector3> aimed_;
};
