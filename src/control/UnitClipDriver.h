#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
}
class AttributesController;

// Plays a unit's own clips for what its body does when nothing else plays one: "run" while it
// moves and "idle" while it stands, "stun" while stunned and "death" once it has fallen, held until
// it stands again. The clips its graph and its skills start (attacks, casts) are left to play out:
// nothing is changed while the unit attacks or casts, or while a clip that does not loop plays.
// Sits on the unit's model ("Graphics"), beside its Animation. It judges again only when what it
// judges by changes: the unit's state, whether it runs, or which clips play.
class UnitClipDriver : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;

  // Ground speed above which the unit runs, in units a second.
  float runSpeed = 0.35f;

 private:
  enum class Pose { None, Idle, Run, Stun, Death };
  Pose Wanted(float speed) const;
  bool OwnClipPlaying() const;
  void Show(Pose pose);

  // The animation and the unit as last read through their handles, read again once some object
  // has gone since: the driver asks both every frame.
  Engine::Animation* animation() const;
  const AttributesController* unit() const;
  void KeepAlive() const;

  Engine::Ref<Engine::Animation> animation_;
  Engine::Ref<AttributesController> unit_;
  mutable Engine::Animation* animationAt_ = nullptr;
  mutable const AttributesController* unitAt_ = nullptr;
  mutable uint64_t readAtReleases_ = ~uint64_t{0};
  // Whether what the last judgement was made from still holds, noting it when not.
  bool SameAsJudged(bool running);

  Engine::Vector3 last_;
  bool placed_ = false;
  Pose shown_ = Pose::None;
  // What the last judgement was made from.
  bool judged_ = false;
  bool judgedRunning_ = false;
  std::string judgedState_;
  uint64_t judgedPlaying_ = 0;
  const Engine::Animation* judgedAnimation_ = nullptr;
};
