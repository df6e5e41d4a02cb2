/*
 * Plays the flare and the floor effect by delayed calls while Step times the use. OnActivate
 * places the skill object and calls SkillPass1, which starts both animations, shows the floor at
 * 0.2 s and lights the first fire with its sound at 0.83 s. Step releases the hero at 1.25 s and
 * finishes the use effectDuration later.
 */
#include "network/skills/NetGhostEmperorInspire.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/InspireFires.h"
#include "units/BuffComponents.h"

NetGhostEmperorInspire::NetGhostEmperorInspire() { cooldownAt = CooldownAt::Activation; }

void NetGhostEmperorInspire::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("spriteEffect", spriteEffect);
  r.Field("activationEffect", activationEffect);
}

void NetGhostEmperorInspire::OnStartMe() {
  disposePosition = {5000, -5000, 5000};
  if (spriteEffect) {
    // The floor takes the aiming object's scale so that the two match in size.
    if (aim()) spriteEffect->SetLocalScale(aim()->localScale());
    AttachAt(spriteEffect.get(), transform());
    Engine::Transform* floor = spriteEffect->Find("Pivot/skill2_floor");
    effectAnimation = floor ? floor->GetComponent<Engine::Animation>() : nullptr;
    fireList = spriteEffect->gameObject()->GetComponentInChildren<InspireComponent>(true);
  }
  activationAnimation = activationEffect ? activationEffect->gameObject()->GetComponentInChildren<Engine::Animation>(true) : nullptr;
  OffFire();
  ShowFloor(false);
}

void NetGhostEmperorInspire::ShowFloor(bool on) { ShowRenderersBelow(effectAnimation.get(), on); }

void NetGhostEmperorInspire::OffFire() { InspireFires::PutOut(fireList.get()); }

void NetGhostEmperorInspire::OnActivate() {
  timeInSkill = 0;
  ShowFloor(false);
  if (skillPosition) skillPosition->SetPositions();
  state = SkillState::Activation;
  CrossFade("skill2");
  // OnReset left the effect at a far local offset; without this it would keep that offset from the
  // newly placed skill object.
  if (spriteEffect) spriteEffect->SetLocalPosition({});
  AttachAt(activationEffect.get(), heroGraphics());
  OffFire();
  // Only the effects start here: state stays Activation until Step moves it on at 1.25 s.
  SkillPass1();
}

void NetGhostEmperorInspire::SkillPass1() {
  if (activationAnimation) activationAnimation->Play("skill2_flare");
  if (effectAnimation) effectAnimation->Play("skill2_floor_start");
  Later("LightMyFire", 0.83f);
  Later("PlaySound", 0.83f);
  Later("ActivateRender", 0.2f);
}

void NetGhostEmperorInspire::ActivateRender() { ShowFloor(true); }

void NetGhostEmperorInspire::LightMyFire() {
  // Each call books the next one 0.04 s later for as long as LightNext returns true.
  if (InspireFires::LightNext(fireList.get(), fireIndex)) Later("LightMyFire", 0.04f);
}

void NetGhostEmperorInspire::PlaySound() { NetSkillScript::PlaySound(0, HeroSource()); }

void NetGhostEmperorInspire::Step() {
  if (!isUsed) return;
  timeInSkill += Engine::Time::deltaTime();
  // The effect is a child of the skill object and would turn with it; setting the world rotation
  // on each step keeps it aligned with the world.
  if (spriteEffect) spriteEffect->SetRotation(Engine::Quaternion::identity());
  // Both limits count from activation: an effectDuration of 5 ends the use at 6.25 s.
  if (state == SkillState::Activation && timeInSkill >= activationTime) {
    ReleaseHero();
    state = SkillState::SkillPass1;
  } else if (state == SkillState::SkillPass1 && timeInSkill >= effectDuration + activationTime) {
    FinishSkill();
  }
}

void NetGhostEmperorInspire::FinishSkill() {
  state = SkillState::Finished;
  ResetScript();
}

void NetGhostEmperorInspire::OnReset() {
  OffFire();
  if (skillPosition) skillPosition->updatePosition = false;
  if (spriteEffect) {
    spriteEffect->SetParent(transform());
    spriteEffect->SetLocalPosition(disposePosition);
  }
  timeInSkill = 0;
  Park(disposePosition);
}
