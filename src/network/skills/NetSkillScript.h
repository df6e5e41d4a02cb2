#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/ValueTween.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Message.h"
#include "platform/engine/Ref.h"
#include "skills/EffectKit.h"

namespace Engine {
class Animation;
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine
class NetAttributesController;
class NetSkill;
class NetSkillPosition;
class NetSkillTargets;

// The shape every networked skill and item script shares, as SkillScript is the single-player
// scripts': StartMe once ("StartMe" is sent when the hero wakes), ActivateSkill(indexSkill) called
// by the hero's graph in its "Skill" state, timed passes, and ResetScript. On a device a script only
// shows its skill; damage, heals and buffs go through the relays of NetSkill and NetSkillEffect.
//
// What differs between scripts in the shared start and end is set in their constructors: whether
// an activation for another slot is ignored, whose slot goes to Using, where the cooldown call is
// made. Everything else a script does in its hooks.
//
// The three clocks of a use:
// - the per-frame step, Step(), every frame whether a use runs or not (each script keeps its own
//   pass times and flags, under the names its editor data and its graph know);
// - delayed calls by method name, Later(method, seconds), on scaled time;
// - value tweens (TweenValue, or any tween with a plan from OwnedByThisUse) whose update and
//   completion methods are called by name.
// A delayed call or a tween completion belongs to the use that started it: arriving while a later
// use runs, it does nothing; arriving while the script is idle, it runs as the script says.
// A script's delayed-call and tween-callback methods are registered under their names.
class NetSkillScript : public Engine::Behaviour, protected EffectKit {
 public:
  // Whose skill slot goes to Using at activation.
  enum class SlotWrite { PlayerHero, AnyHero, None };
  enum class CooldownAt { None, Activation, Reset, Both };
  // A delayed call or a tween completion, with the use that made it.
  struct UseCall {
    std::string method;
    int use = 0;
    Engine::MessageArg arg;
  };
  static constexpr const char* COMPLETE_OF_USE = "CompleteOfUse";
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";
  // Where the scripts without a parking position of their own put their skill object.
  static constexpr Engine::Vector3 kFarPark{5000, 0, 0};

  void Reflect(Engine::Reflector& r) override;
  void Update() override;
  void LateUpdate() override;

  void StartMe();
  virtual void ActivateSkill(int indexSkill);
  virtual void ResetScript();
  // The completion of a tween of a use (registered as COMPLETE_OF_USE).
  void CompleteOfUse(UseCall call);

  // The use counter: one more at each activation.
  int use() const { return use_; }
  // The cooldown entry of the skill's level.
  float CurrentCooldown() const { return LevelValue(cooldown); }
  // Entry NetSkill.indexLevel of a per-level list; the last entry when the list is short.
  float LevelValue(const std::vector<float>& perLevel) const;

  Engine::Ref<NetSkill> skill;
  Engine::Ref<NetSkillPosition> skillPosition;
  Engine::Ref<NetSkillTargets> skillTargets;
  std::vector<float> cooldown;
  Engine::Ref<Engine::GameObject> hero;
  Engine::Ref<Engine::Transform> heroTransform;
  Engine::Ref<NetAttributesController> heroAttributesController;
  Engine::Ref<Engine::Animation> heroAnimation;
  Engine::Ref<Engine::Transform> myTransform;
  Engine::Vector3 disposePosition{0, -5000, 0};
  bool isUsed = false;
  bool bStarted = false;
  int skillIndex = -1;

 protected:
  NetSkillScript() = default;

  // The differences of the shared start and end, from each script's table.
  bool startsOnce = true;   // StartMe runs once (bStarted)
  bool indexTested = true;  // an activation for another slot than NetSkill.indexSkill is ignored
  SlotWrite slotWrite = SlotWrite::PlayerHero;
  CooldownAt cooldownAt = CooldownAt::None;
  const char* cooldownField = "cooldown";  // the editor's name of the per-level cooldowns

  // Every StartMe received, the first or not, before the once-only start-up.
  virtual void OnEveryStartMe() {}
  // Start-up, after the shared fields are cached.
  virtual void OnStartMe() {}
  // A use has started: the slot is written, isUsed and skillIndex are set. A use that cannot go on
  // ends itself here through ResetScript; the activation's cooldown call is then not made.
  virtual void OnActivate() {}
  // Every frame, idle or not.
  virtual void Step() {}
  // A reset without a running use, before NetSkill.FailSKill.
  virtual void OnIdleReset() {}
  // The end of a use, before the reset's cooldown call and NetSkill.ResetScriptz.
  virtual void OnReset() {}

  // Ends a use that cannot go on (no opponent to aim at) through ResetScript, without the cooldown
  // call a reset would make.
  void EndWithoutCooldown();
  // NetAttributesController.SetCooldown (SetCooldownItem for an item) for the skill's slot.
  void CooldownCall();
  void CooldownCall(float seconds);
  int level() const;
  bool IsPlayerHero() const;
  // Lets the hero's graph leave "Skill" (NetSkill sends "OnFinishedSkill" on its next frame).
  void ReleaseHero();

  // Sound `index` of NetSkill.sounds on `source`, only when that clip is present.
  void PlaySound(int index, Engine::AudioSource* source, bool loop = false);
  bool SoundPresent(int index) const;
  // Whether `source` holds sound `index` as its clip.
  bool Holds(Engine::AudioSource* source, int index) const;
  Engine::AudioSource* HeroSource() const;
  Engine::AudioSource* AimSource() const;
  Engine::AudioSource* OwnSource() const;

  // Delayed calls of this script's methods by name.
  void Later(const std::string& method, float seconds);
  void CancelLater();
  void CancelLater(const std::string& method);
  bool IsLater(const std::string& method) const;
  // A tween plan whose completion reaches this script only while no later use runs. Its callbacks
  // go to the skill object unless the plan names another target.
  Engine::TweenPlan OwnedByThisUse(Engine::TweenPlan plan) const;
  // A value tween on the skill object.
  void TweenValue(float from, float to, Engine::TweenPlan plan);
  void TweenValue(Engine::Vector3 from, Engine::Vector3 to, Engine::TweenPlan plan);
  void StopTweens();

  // The hero's model: its clips, its child "Graphics", the way it faces.
  void CrossFade(const std::string& clip, float speed = 1.0f);
  void SetClipSpeed(const std::string& clip, float speed);
  void SetWrapMode(bool clampForever);
  void HeroLookAt(Engine::Vector3 point);
  void SetHeroKinematic(bool kinematic);
  Engine::Transform* heroGraphics() const;
  // The object below the hero at `path`; null when there is none.
  Engine::Transform* HeroPart(const std::string& path) const;
  Engine::Transform* aim() const;
  void Park(Engine::Vector3 at);
  // Puts `child` under `parent` at local zero (and no local rotation with `unturned`).
  static void AttachAt(Engine::Transform* child, Engine::Transform* parent, bool unturned = false);
  // The renderer on `part`'s object, or every renderer below it, on or off.
  static void ShowRenderer(const Engine::Component* part, bool on);
  static void ShowRenderersBelow(const Engine::Component* part, bool on);
  // The speed of `clip` in the animation on `part`'s object.
  static void SetClipSpeedOn(const Engine::Component* part, const std::string& clip, float speed);
  // The "_TintColor" of the renderer on `part`'s object becomes (0.5, 0.5, 0.5, alpha).
  static void TintPart(const Engine::Component* part, float alpha);
  // A copy of an editor's effect object at `at`, unturned, made once at start-up.
  static Engine::Transform* CopyAt(const Engine::Ref<Engine::Transform>& original, Engine::Vector3 at);
  // Takes `part` off its parent and puts it at `at`.
  static void Unparent(Engine::Transform* part, Engine::Vector3 at);

 private:
  struct Pending {
    std::string method;
    double due;
    uint64_t sequence;
    int use;
  };
  void RunDueCalls();
  void CallOfUse(const std::string& method, int use, const Engine::MessageArg& arg);

  std::vector<Pending> pending_;
  bool withoutCooldown_ = false;
  uint64_t nextSequence_ = 1;
  int use_ = 0;
};
