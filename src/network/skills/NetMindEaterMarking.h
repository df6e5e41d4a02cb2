#pragma once

#include "network/skills/NetMindMarks.h"
#include "network/skills/NetSkillScript.h"
#include "skills/MindEaterBrain.h"

// What Devour Mind and Hive Mind share on a networked device: the brain lit for three plays of its
// clip, the hero released at 0.5 s, markers over the units the networked side names, and the end
// after the skill's time plus 0.5 s, when the markers come home.
class NetMindEaterMarking : public NetSkillScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  virtual void SkillPass1();
  void SkillPass2();
  void DeactivateBrain();
  void SetTarget(Engine::Transform*) {}
  void UnsetTarget(Engine::Transform*) {}
  void SetTargetClient(Engine::Transform* unit) { marks_.Hang(unit); }
  void UnsetTargetClient(Engine::Transform* unit) { marks_.Unhang(unit, transform()); }

  MindEaterBrain brainLook;
  float timeToPass1 = 0.5f, timeToSkill = 0;
  bool didPass1 = false, didPass2 = false, didDeactivateBrain = false;

 protected:
  explicit NetMindEaterMarking(const char* keyWord);
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

  // The seconds the use lasts before its last half second.
  virtual float Duration() const = 0;
  // The skill's own sounds and effects at activation.
  virtual void OnMarkingStart() = 0;
  virtual void OnMarkingReset() {}

  NetMindMarks marks_;
};
