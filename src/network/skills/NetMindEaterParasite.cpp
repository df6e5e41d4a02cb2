/*
 * Plays an attack on one opponent in stages: the cast, a homing shot, then a parasite that clings
 * to the target until a timer runs out. Step drives them all by frame time: timeToSkill leads to
 * SkillPass1, didShot keeps Fly moving the shot, and the hit sets applyDamage, which lets
 * timerDuration count. The shot, splashes and parasite are parts of the hero that get moved out
 * into the world, so OnReset has to bring the parasite home and park it for the next use.
 */
#include "network/skills/NetMindEaterParasite.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "skills/HomingShot.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetMindEaterParasite::NetMindEaterParasite() { cooldownAt = CooldownAt::Activation; }

void NetMindEaterParasite::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("skillEffect", skillEffect);
  r.Field("minDistance", minDistance);
}

void NetMindEaterParasite::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetAudio3D(AimSource());
  attackPivot = HeroPart("Graphics/AttackPivot");
  shot = HeroPart("Graphics/gosma");
  splash1 = HeroPart("Graphics/root/parasite_splash");
  splash2 = HeroPart("Graphics/splash2");
  parasiteParent = HeroPart("Graphics/parasita");
  parasiteOffset = {0, 0.1f, 0};
  if (shot) shot->SetPosition(disposePosition);
  if (splash2) splash2->SetPosition(disposePosition);
  parasiteHead = parasiteParent ? parasiteParent->gameObject()->GetComponentInChildren<Engine::Animation>(true) : nullptr;
  parasite = nullptr;
  if (parasiteHead) {
    // Only direct children are looked at, and if several carry an Animation the last one is kept.
    for (Engine::Transform* child : parasiteHead->transform()->children()) {
      if (auto* animation = child->GetComponent<Engine::Animation>()) parasite = animation;
    }
  }
  parasiteRenderer = parasite ? parasite->gameObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true) : nullptr;
  if (parasiteRenderer) parasiteRenderer->transform()->SetPosition(disposePosition);
  didShot = false;
}

// Gives null when the target is gone, has no attributes controller or has no sound source.
Engine::AudioSource* NetMindEaterParasite::TargetSource() const {
  const auto* unit = target ? target->GetComponent<NetAttributesController>() : nullptr;
  return unit ? unit->soundEffect.get() : nullptr;
}

void NetMindEaterParasite::OnActivate() {
  timeToSkill = 0;
  didPass1 = false;
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  // Detached from the hero so that the splash stays where the hit puts it.
  if (splash2) splash2->SetParent(nullptr);
  if (skillPosition) skillPosition->SetPositions();
  Engine::GameObject* opponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  target = opponent ? opponent->transform() : nullptr;
  // Without an opponent the use ends here, before the cast animation or the shot starts.
  if (!target) {
    ResetScript();
    return;
  }
  // A stun of 2 s at the current level gives 3 s of clinging; without a skillEffect it is 1 s.
  effectDuration = (skillEffect ? AtLevel(skillEffect->stunDuration, level()) : 0) + 1;
  if (IsPlayerHero()) {
    if (heroAttributesController->target) heroAttributesController->target->transform()->SetPosition(target->position());
    HeroLookAt(target->position());
  }
  if (heroAnimation) heroAnimation->Play("parasite");
}

void NetMindEaterParasite::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill >= timeSkillPass1) {
    didPass1 = true;
    SkillPass1();
  }
  if (didShot) Fly();
  // Fly may just have reset the use, so isUsed is tested again before the clinging time advances.
  // On the frame of the hit applyDamage is already set, so that frame's time counts too.
  if (!applyDamage || !isUsed) return;
  timerDuration += Engine::Time::deltaTime();
  if (timerDuration < effectDuration) return;
  timerDuration = 0;
  applyDamage = false;
  ResetScript();
}

void NetMindEaterParasite::SkillPass1() {
  if (target) HeroLookAt(target->position());
  if (splash1) splash1->gameObject()->SendMessage(ACTIVATE, kOptional);
  if (shot) {
    // The shot leaves the hero's hierarchy so that the hero's movement does not carry it in
    // flight. Without an attack pivot it starts from this object's position.
    Unparent(shot.get(), attackPivot ? attackPivot->position() : transform()->position());
    shot->gameObject()->SetActive(true);
    shot->gameObject()->SendMessage(ACTIVATE, kOptional);
  }
  didShot = static_cast<bool>(shot);
  ReleaseHero();
  PlaySound(0, AimSource());
}

// A target that is gone ends the use: the shot would fly on to nothing.
void NetMindEaterParasite::Fly() {
  if (!target) {
    didShot = false;
    ResetScript();
    return;
  }
  // Everything below waits until the homing step reports the hit; until then each frame only moves
  // the shot.
  if (!HomingShot{speed, minDistance}.Step(*shot, target->position())) return;
  PlaySound(1, AimSource());
  PlaySound(kClinging, TargetSource(), true);
  // Cleared on the hit so that Step does not call Fly again and repeat the landing.
  didShot = false;
  shot->gameObject()->SetActive(false);
  SkillPass2();
}

void NetMindEaterParasite::SkillPass2() {
  const auto* unit = target ? target->GetComponent<NetAttributesController>() : nullptr;
  // The head pivot is preferred; a unit without a controller or without that pivot carries the
  // parasite on its own transform.
  pivot = unit && unit->PivotHead ? unit->PivotHead.get() : target.get();
  if (parasiteHead && pivot) {
    Engine::Transform* head = parasiteHead->transform();
    // The parent is set first, because the local offset of 0.1 upward is meant relative to the
    // pivot.
    head->SetParent(pivot.get());
    head->SetRotation(pivot->rotation());
    head->SetLocalPosition(parasiteOffset);
  }
  if (parasiteRenderer) parasiteRenderer->SetEnabled(true);
  if (parasite) parasite->Play("reaver");
  if (splash2 && parasiteHead) {
    // Placed after the head has moved, so the splash appears at the target and not at the parking
    // place.
    splash2->SetPosition(parasiteHead->transform()->position());
    splash2->gameObject()->SendMessage(ACTIVATE, kOptional);
  }
  applyDamage = true;
}

void NetMindEaterParasite::OnReset() {
  // The clinging loop plays on the target's own source, so it can be faded only while the target
  // still exists.
  if (SoundPresent(kClinging) && target && AudioManager::instance) AudioManager::instance->FadeOutSource(TargetSource());
  timerDuration = 0;
  if (shot) shot->gameObject()->SendMessage(DEACTIVATE, kOptional);
  // The head returns to its parent before the parent is parked, so both move away together. In the
  // other order the parasite would stay at the target's head.
  if (parasiteHead) parasiteHead->transform()->SetParent(parasiteParent.get());
  if (parasiteParent) parasiteParent->SetPosition(disposePosition);
  if (parasiteRenderer) parasiteRenderer->SetEnabled(false);
  if (parasite) parasite->Stop();
  pivot = nullptr;
  if (splash2) splash2->SetPosition(disposePosition);
  ReleaseHero();
  applyDamage = false;
}
