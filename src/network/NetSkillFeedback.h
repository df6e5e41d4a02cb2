#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "units/SelectionRings.h"

namespace Engine {
class Animation;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine
class NetSkillEffect;

// One aiming feedback object of a networked skill (the area at the aim, the line from the hero, or
// an opponent marker), for the local player's hero only: stretches the line toward the touch,
// shows whether the aimed ground is free, and hangs the selection rings every skill's feedback
// shares on the units the skill would reach.
class NetSkillFeedback : public Engine::Behaviour {
 public:
  static constexpr const char* BLUE_FEEDBACK_NAME = SelectionRings::kBlueRing;
  static constexpr const char* RED_FEEDBACK_NAME = SelectionRings::kRedRing;
  static constexpr float kObstacleRadius = 0.5f;
  static constexpr float kRayLength = 1000;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  void StartFeedback();
  void UpdateFeedback(int layer);
  void ActivateFeedback();
  void DeactivateFeedback();
  Engine::GameObject* GetEffect() const;

  SelectionRings::Rings lstRedFeedback, lstBlueFeedback;
  std::vector<Engine::Ref<Engine::Transform>> lstRedAffected, lstBlueAffected;
  Engine::Vector3 disabled{0, -10000, 0};
  int myLayer = -1, redLayer = -1, blueLayer = -1, otherLayer = -1;
  Engine::Ref<Engine::Transform> otherTransform, otherParent, myTransform;
  int indexBlue = 0, indexRed = 0;
  bool enableRed = false, enableBlue = false;
  bool opponentFeedback = false, localFeedback = false, lineFeedback = false;
  Engine::TexturePtr validTargetFeedback, standardTargetFeedback;
  bool enableFeedback = false;
  std::vector<Engine::Ref<NetSkillEffect>> effects;
  Engine::Material* feedbackMaterial = nullptr;
  Engine::Ref<Engine::Animation> myPivot;
  Engine::Ref<Engine::Transform> myChild;
  float skillRange = 0;
  Engine::Ray ray;
  Engine::RaycastHit hit;
  float distance = 0;
  Engine::Vector3 originalPosition;

 private:
  void ReadEffects();
  void StretchLine();
  void TestGround();
  bool TouchRay(Engine::RaycastHit& out);
  void ShowTexture(const Engine::TexturePtr& texture);
  void Park(SelectionRings::Rings& rings, const std::vector<Engine::Ref<Engine::Transform>>& affected, bool all);
  std::string validTexturePath_;
};
