#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/SkillFeedbackObjects.h"

namespace Engine {
class GameObject;
class Transform;
}
class AttributesController;
class SkillEffect;
class SkillPosition;
class SkillTargets;

// One usable ability in a match, a hero skill or an in-match item: the hub between the slot, the
// aiming object, the target collection, the effects and the skill script on the same object.
class Skill : public Engine::Behaviour, public SkillFeedbackObjects {
 public:
  using UnitList = std::vector<Engine::Ref<Engine::GameObject>>;

  static constexpr const char* INDEX_SKILL = "indexSkill";
  static constexpr const char* TARGET = "target";
  static constexpr const char* ON_TAP_SKILL = "OnTapSkill";
  static constexpr const char* EFFECTS = "Effects";
  static constexpr const char* ON_FAIL_SKILL = "OnFailSkill";
  static constexpr float kStallSeconds = 1.0f;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void StartMe();
  void SetHero(Engine::GameObject* newHero);
  // Key: the caster's object, value: the slot index.
  void UseSkill(std::pair<Engine::GameObject*, int> args);
  void UseItem(int team, int itemIndex, Engine::GameObject* userHero);
  void SetFinishedSkill();
  void FailSKill();
  void ResetScriptz();
  void SetDidFinishAnticipation(bool value) { didFinishAnticipation = value; }
  void StopSound() {}

  void SetRotationFeedback();
  void SetLocalFeedback();
  void SetLineFeedback();
  void SetRangeFeedback();
  void HideFeedback();
  void ChangeRange();
  void ChangeArea();

  void ApplyEffectCurrent();
  void ApplyEffectCurrentAgent(Engine::GameObject* unit);
  void ApplyHealthOverTime();
  void ApplyHealthOverTimeAgent(Engine::GameObject* unit);
  void ApplyEffectBuff();
  void ApplyEffectBuffAgent(Engine::GameObject* unit);
  void InsideRadius(Engine::GameObject* unit);
  void OutOfRadius(Engine::GameObject* unit);
  void RemoveBuff(Engine::GameObject* unit);

  void EnablePassive();
  void DisablePassive();
  void UpgradeItem();

  bool isAimable() const { return !isInstantCast(); }
  bool isInstantCast() const { return IsInstantCast(positionType); }
  std::string widgetSpriteName() const;
  std::string widgetGreySpriteName() const { return widgetSpriteName() + "_grey"; }
  std::string ToString() const;
  // The aiming object: the one that carries SkillPosition.
  Engine::GameObject* aimingObject() const;

  Engine::Ref<Engine::GameObject> target, hero, opponent;
  std::string sName, sDescription;
  std::vector<std::string> sounds;
  bool didStartAnticipation = false;
  bool didFinishAnticipation = false;
  std::vector<Engine::Ref<SkillEffect>> effects;
  Engine::Ref<AttributesController> heroAttributes;
  Engine::Ref<SkillTargets> skillTargets;
  Engine::Ref<SkillPosition> skillPosition;
  // Shared with SkillTargets once a cast is confirmed.
  std::shared_ptr<UnitList> redTeam = std::make_shared<UnitList>(), blueTeam = std::make_shared<UnitList>();
  bool isFrequent = false, isAssassinate = false, isMovement = false, isHealing = false, isDefensive = false;
  bool isItem = false, isPassive = false, isActive = true, isQuickCastable = false;
  Engine::Ref<Engine::Transform> myTransform;
  bool isPlayer = false;
  typePosition positionType = typePosition::Rotation;
  typeSkill skillType = typeSkill::Start;
  float waveSpeed = 10, waveMinDistance = 1, waveDuration = 2;
  bool limitedWaveRange = false;
  float skillRange = 0;
  bool customRange = false;
  int indexSkill = -1;
  int ItemAutoID = 0;
  int itemMaxLevel = 0;
  // Item stock copied from the save at load, its icons in the item atlas (rectangles) and in the
  // older sprite sheet (lower-left pixels), and its prices by level.
  int itemQuantity = 0;
  Engine::Rect picture, grayPicture;
  Engine::Vector2 ezPictureVector, ezgrayPictureVector;
  std::vector<int> itemGold, itemCrystal, itemPremiumGold;
  bool inGameStore = false;
  bool exitSkillState = false;
  bool dontResetOnNextExit = false;
  int indexLevel = 0;
  int activationLevel = 1;
  float timeToFail = 0;
  bool bStarted = false;

 private:
  void AimLikeBrain();
  Engine::Transform* heroTransform() const;
  void ApplyToEffects(const std::function<void(SkillEffect&)>& call);
  bool ownerIsPlayer() const;
  void SetSlotState(int state);
  int SlotState() const;
};
