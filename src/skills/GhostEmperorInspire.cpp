/*
 * Runs an area effect made of a flare on the hero's model, a floor clip and flames that light in
 * sequence. OnActivate starts the clips and the delayed calls, while OnRunning frees the hero at
 * the activation time and resets the script when the duration is over. The flames' progress is
 * kept in fireIndex between the delayed calls, and OnReset sets it back to zero so that the next
 * use starts with the first flame.
 */
#include "skills/GhostEmperorInspire.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/InspireFires.h"
#include "units/BuffComponents.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

GhostEmperorInspire::GhostEmperorInspire() { parking = disposePosition; }

void GhostEmperorInspire::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("spriteEffect", spriteEffect);
  r.Field("activationEffect", activationEffect);
}

void GhostEmperorInspire::OnStartMe() {
  spriteEffect = CopyEffect(spriteEffect.get(), disposePosition, Engine::Quaternion::identity());
  if (spriteEffect) {
    if (Engine::GameObject* placement = placementChild()) spriteEffect->transform()->SetLocalScale(placement->transform()->localScale());
    ReattachToSkill(spriteEffect->transform());
    if (Engine::Transform* floor = spriteEffect->transform()->Find("Pivot/skill2_floor")) {
      effectAnimation = floor->GetComponent<Engine::Animation>();
    }
    fireList = spriteEffect->GetComponentInChildren<InspireComponent>(true);
  }
  FlamesOff();
  activationEffect = CopyEffect(activationEffect.get(), disposePosition, Engine::Quaternion::identity());
  if (activationEffect) activationAnimation = activationEffect->GetComponentInChildren<Engine::Animation>(true);
}

void GhostEmperorInspire::FlamesOff() { InspireFires::PutOut(fireList.get()); }

void GhostEmperorInspire::OnActivate() {
  state = SkillState::Activation;
  CrossFade("skill2");
  if (spriteEffect) spriteEffect->transform()->SetLocalPosition({});
  if (activationEffect && heroGraphics()) {
    activationEffect->transform()->SetParent(heroGraphics()->transform());
    activationEffect->transform()->SetLocalPosition({});
  }
  FlamesOff();
  if (activationAnimation) activationAnimation->Play("skill2_flare");
  if (effectAnimation) effectAnimation->Play("skill2_floor_start");
  Invoke("LightMyFire", 0.83f);
  Invoke("PlaySound", 0.83f);
}

void GhostEmperorInspire::LightMyFire() {
  // A true result books the next call 0.04 s later, so ten of them in a row take 0.4 s; a false
  // one ends the chain.
  if (InspireFires::LightNext(fireList.get(), fireIndex)) Invoke("LightMyFire", 0.04f);
}

// This version without arguments gives Invoke a name to call. It hides the base method of the same
// name, which is why the call inside is qualified.
void GhostEmperorInspire::PlaySound() { SkillScript::PlaySound(0, SoundSource::HeroEffect); }

void GhostEmperorInspire::OnRunning() {
  if (spriteEffect) spriteEffect->transform()->SetRotation(Engine::Quaternion::identity());
  if (state == SkillState::Activation && timeToSkill >= activationTime) {
    ReleaseHero();
    state = SkillState::SkillPass1;
  } else if (state == SkillState::SkillPass1 && timeToSkill >= effectDuration + activationTime) {
    state = SkillState::Finished;
    ResetScript();
  }
}

void GhostEmperorInspire::OnReset() {
  // Flames still to light belong to this use.
  CancelInvoke();
  fireIndex = 0;
  FlamesOff();
  if (skillPosition) skillPosition->updatePosition = false;
  if (spriteEffect) spriteEffect->transform()->SetLocalPosition(disposePosition);
}
