#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class AttributesController;
class Skill;
class SkillPosition;
class SkillTargets;

// The frame every item effect script shares: its references taken when the item object is made,
// the team and user handed over when the item is armed, the report of a use to the item slots,
// the area visual's growth, parking, and the passive messages' hero places. Each script states
// only its own timeline and effects.
class ItemScript : public Engine::Behaviour {
 public:
  static constexpr Engine::Vector3 kParking{5000, 0, 0};
  static constexpr const char* PLAY = "Play";
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";
  static constexpr const char* SKILL_PASS_1 = "SkillPass1";
  static constexpr const char* SKILL_PASS_2 = "SkillPass2";
  static constexpr const char* SKILL_PASS_3 = "SkillPass3";
  static constexpr const char* UPDATE_VALUE = "UpdateValue";
  static constexpr const char* RESET_SCRIPT = "ResetScript";
  static constexpr const char* FEEDBACK_ANIMATION = "skill_feedback_itens";

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  void SetUserTeam(int userTeam) { team = userTeam; }
  virtual void SetUserHero(Engine::GameObject* userHero);
  void UpdateValue(Engine::Vector3 newValue);

  Engine::Ref<Skill> skill;
  Engine::Ref<SkillPosition> skillPosition;
  Engine::Ref<SkillTargets> skillTargets;
  Engine::Ref<Engine::GameObject> hero;
  Engine::Color FXColor = Engine::Color::white();
  Engine::Ref<Engine::Transform> areaFX;
  float timeToFinish = 1;
  int skillIndex = -1;
  int team = 0;
  Engine::Vector3 skillArea = Engine::Vector3::one();
  float areaFXScalingTime = 0.3f;
  Engine::Ref<Engine::Transform> myTransform;
  bool isUsed = false;

 protected:
  // The length of a use as the file gives it: one value, or one per level where a script says so.
  virtual void ReflectTimeToFinish(Engine::Reflector& r);
  // The script's own set-up at creation, after the frame's.
  virtual void OnAwake() {}
  // The visuals the tint reaches: each one's first renderer below it.
  virtual std::vector<Engine::GameObject*> TintedVisuals() const { return {}; }

  // ConfirmItemActivation, then SetCooldown, to the item slots.
  void Report(int confirmSlot, int cooldownSlot, float cooldown) const;
  void Park(Engine::Vector3 at = kParking);
  // The area visual grows from nothing to the area's size.
  void StartAreaTween();
  void SetAreaScale(Engine::Vector3 scale);
  void ReleaseHero();

  // Renderers on and "Activate" sent (with `feedback`, "Play" with the item animation first), to
  // the visual or, with `broadcast`, to it and everything below it.
  static void ShowVisual(Engine::GameObject* visual, bool feedback = false, bool broadcast = false);
  // Renderers off and "Deactivate" sent the same way.
  static void HideVisual(Engine::GameObject* visual, bool broadcast = false);
  // Renderers off only.
  static void HideRenderers(Engine::GameObject* visual);
  static void Broadcast(Engine::GameObject* target, const char* message);
  // Under `parent` at local (0, 0, 0).
  static void AttachTo(Engine::GameObject* visual, Engine::Transform* parent);

  // The object of place `index` (0 to 2) of the player's team; null when the place holds none.
  static Engine::GameObject* PlayerHeroAt(int index);
  void LogPassive(Engine::GameObject* target) const;
  // The side flags from the item's effects: enemies for EnemyTeam, allies for AllyTeam.
  void SidesFromEffects(bool& affectEnemies, bool& affectAllies) const;
  // The hero's layer, and the red side when the hero is on the blue one (else `enemyLayer` stays).
  static void SideLayers(Engine::GameObject* user, int& allyLayer, int& enemyLayer);
};
