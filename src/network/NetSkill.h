#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/SideLists.h"
#include "units/SkillFeedbackObjects.h"

namespace Engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
class ItemTemplateInGame_MP;
class NetAttributesController;
class NetSkillEffect;
class NetSkillPosition;
class NetSkillTargets;

// A skill or item of a hero in a networked match, the networked twin of Skill: its static data,
// one use from the tap to the end, the aiming feedback on the owning player's device (the feedback
// objects every skill shares), the aimed target from the other side, and the effect relays. Effects
// that change units at once run only on the server.
class NetSkill : public Engine::Behaviour, public SkillFeedbackObjects {
 public:
  using UnitList = SideLists::UnitList;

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
  void UseSkill(int skillIndex);
  void UseItem(int itemIndex);

  // The aimed target from the other side.
  void SetSkillTarget(int id) {}
  void SetSkillTargetOpponent(int id) {}
  void SetSkillTargetByPosition(Engine::Vector3 pos);
  void SetSkillPosType(typePosition type);

  void FailSKill();
  void ResetScriptz();
  void SetFinishedSkill();
  void HideFeedback();
  void SetDidFinishAnticipation(bool value) { didFinishAnticipation = value; }
  bool GetDidFinishAnticipation() const { return didFinishAnticipation; }

  void SetRotationFeedback();
  void SetLocalFeedback();
  void SetLineFeedback();
  void SetRangeFeedback();
  void ChangeRange();
  void ChangeArea();

  void ApplyEffectCurrent();
  void ApplyEffectBuff();
  void ApplyEffectCurrentAgent(Engine::GameObject* unit);
  void ApplyEffectBuffAgent(Engine::GameObject* unit);
  void ApplyHealthOverTime();
  void ApplyHealthOverTimeAgent(Engine::GameObject* unit);
  void InsideRadius(Engine::GameObject* unit);
  void OutOfRadius(Engine::GameObject* unit);
  void RemoveBuff(Engine::GameObject* unit);

  void DisablePassive();
  void EnablePassive();
  void UpgradeItem();
  void ActivateSkill(int index);
  void StopSound() {}

  Engine::Ref<Engine::GameObject> target, hero, opponent;
  Engine::Rect picture, grayPicture;
  std::string sName, sDescription;
  std::vector<std::string> sounds;
  bool didStartAnticipation = false;
  bool didFinishAnticipation = false;
  std::vector<Engine::Ref<NetSkillEffect>> effects;
  Engine::Ref<NetAttributesController> heroAttributes;
  Engine::Ref<NetSkillTargets> skillTargets;
  Engine::Ref<NetSkillPosition> skillPosition;
  // Shared with the skill's trigger volume once it hands its units over.
  std::shared_ptr<UnitList> redTeam = std::make_shared<UnitList>(), blueTeam = std::make_shared<UnitList>();
  Engine::Ref<ItemTemplateInGame_MP> myInGameTemplate;
  bool isFrequent = false, isAssassinate = false, isMovement = false, isHealing = false, isDefensive = false;
  bool isItem = false;
  bool isPassive = false;
  Engine::Ref<Engine::Transform> myTransform;
  bool isPlayer = false;
  float rayDistance = 1000;
  Engine::Ref<Engine::Camera> mainCamera;
  typePosition positionType = typePosition::Rotation;
  typeSkill skillType = typeSkill::Start;
  typePosition tmpPosType = typePosition::Rotation;
  float waveSpeed = 10, waveMinDistance = 1, waveDuration = 2;
  bool limitedWaveRange = false;
  float waveTimer = 0;
  float skillRange = 0;
  bool customRange = false;
  int indexSkill = -1;
  Engine::Rect itemCardImage;
  int itemGold = 0, itemPremiumGold = 0, itemCrystal = 0;
  std::vector<int> itemOrbs = std::vector<int>(1, 0);
  int itemQuantity = 0;
  int ItemAutoID = 0;
  int itemMaxLevel = 0;
  std::string itemHint;
  bool exitSkillState = false;
  int indexLevel = 0;
  Engine::Ref<Engine::AudioSource> audioSource;
  bool bStarted = false;
  float timeToFail = 0;

 private:
  void StartUse(int index, const char* itemLine);
  void SetSkillTargetHelper(Engine::GameObject* newTarget);
  void HandAimingOver(typePosition type);
  void ApplyToEffects(const std::function<void(NetSkillEffect&)>& call);
  void WatchAnticipation();
  void FollowTouch();
  Engine::Transform* heroTransform() const;
  Engine::Transform* aim() const;
  bool ownerIsPlayer() const;
  // The slot state of this use for the player's hero (the skill's or the item's slot); -1 without
  // a slot controller or for an index outside the slots.
  int SlotState() const;
  void WriteSlotState(int state);
  // The marker an aimed point is handed over with: made once, then moved.
  Engine::Ref<Engine::GameObject> positionMarker_;
};
