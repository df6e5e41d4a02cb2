/*
 * Finds the effect parts once in OnStartMe, then switches their renderers and animations as the
 * use goes on. Step drives the early passes from timeToSkill, with a flag per pass so that it runs
 * once per use; from SkillPass2 on, delayed calls take over and lead through Explode to the reset.
 * With the defaults the staff appears just after 0.5 s, the explosion follows at about 2.5 s and
 * the reset at about 4.5 s. Step also keeps the aimed area in line with rain mode between uses.
 */
#include "network/skills/NetDemonCallLightning.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetDemonParts.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

// Plays the default clip, and does nothing for a part that was not found or has no Animation.
void PlayAnimation(const Engine::Ref<Engine::Transform>& part) {
  if (auto* animation = part ? part->GetComponent<Engine::Animation>() : nullptr) animation->Play();
}
}  // namespace

NetDemonCallLightning::NetDemonCallLightning() {
  slotWrite = SlotWrite::AnyHero;
  cooldownAt = CooldownAt::Reset;
}

void NetDemonCallLightning::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("explosionArea", explosionArea);
  r.Field("explosionAreaRain", explosionAreaRain);
}

void NetDemonCallLightning::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetAudio3D(AimSource());
  cajado = transform()->Find("TargetsPosition/skill1/cajado");
  cajadoRaios = transform()->Find("TargetsPosition/skill1/cajado/raios");
  raiosInicio = transform()->Find("TargetsPosition/skill1/skill1_cajado Inicio/dark");
  raiosCajado = transform()->Find("TargetsPosition/skill1/parent/raios ceu");
  explosion = transform()->Find("TargetsPosition/skill1/explosao");
  handFX1 = HeroPart(NetDemonParts::LeftHand("skill3_start"));
  handFX2 = HeroPart(NetDemonParts::RightHand("skill3_start"));
  // Moved out of "TargetsPosition/skill1" after the lookups above, because the path to
  // "cajado/raios" runs through the staff's old place. FitArea and Step then require this parent.
  if (cajado) cajado->SetParent(transform());
  if (aim() && aim()->localScale().x != explosionArea) {
    aim()->SetLocalScale(Engine::Vector3::one() * explosionArea);
    skill->ChangeArea();
  }
}

// The aimed area follows rain mode, idle or not, while the staff stands under the skill object.
void NetDemonCallLightning::FitArea() {
  if (!heroAttributesController || !aim() || !cajado || cajado->parent() != transform()) return;
  const float wanted = heroAttributesController->demonRain ? explosionAreaRain : explosionArea;
  // Keeps ChangeArea to real changes. With areas of 1 and 2, the start of rain sets the scale to 2
  // and calls it once; the next step finds 2 and returns here.
  if (aim()->localScale().x == wanted) return;
  aim()->SetLocalScale(Engine::Vector3::one() * wanted);
  skill->ChangeArea();
}

void NetDemonCallLightning::OnActivate() {
  didPass1 = didPass2 = didFinish = false;
  timeToSkill = 0;
  ShowRenderer(handFX1.get(), true);
  ShowRenderer(handFX2.get(), true);
  if (raiosInicio) raiosInicio->SetLocalPosition({});
  ShowRenderer(raiosCajado.get(), false);
  // Step does not advance the clock unless the staff is under this object, so the parent is
  // restored before the use runs.
  if (cajado) cajado->SetParent(transform());
  ShowRenderersBelow(cajadoRaios.get(), false);
  ShowRenderersBelow(explosion.get(), false);
  ShowRenderer(cajado.get(), false);
  ShowRenderer(raiosInicio.get(), false);
  // Undone in Finished, when the hero is released.
  SetHeroKinematic(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("skill1", 1);
}

void NetDemonCallLightning::Step() {
  // Comes before the isUsed test, so a missing or moved staff holds back both the area fitting and
  // the pass clock.
  if (heroAttributesController && aim() && (!cajado || cajado->parent() != transform())) return;
  FitArea();
  if (!isUsed) return;
  if (cajado && aim()) cajado->SetPosition(aim()->position());
  timeToSkill += Engine::Time::deltaTime();
  // The checks run in order and do not exclude one another. As timeToPass2 and timeToFinish are
  // both 0.5, SkillPass2 and Finished run in the same step, the staff first; one long frame of 0.6
  // s would run all three.
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
  if (!didFinish && timeToSkill > timeToFinish) Finished();
}

void NetDemonCallLightning::SkillPass2() {
  didPass2 = true;
  PlaySound(0, AimSource());
  PlayAnimation(cajado);
  ShowRenderer(cajado.get(), true);
  // Counted from this pass and independent of Finished, so the hero is already free when the
  // explosion comes.
  Later("Explode", 2);
  ShowRenderer(raiosInicio.get(), true);
  if (raiosInicio) raiosInicio->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  PlayAnimation(raiosInicio);
  ShowRenderersBelow(cajadoRaios.get(), true);
  if (cajadoRaios) cajadoRaios->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
}

void NetDemonCallLightning::Finished() {
  didFinish = true;
  SetHeroKinematic(false);
  ReleaseHero();
  // The hand effects outlast the hero's release by a quarter of a second.
  Later("RemoveEffect", 0.25f);
}

void NetDemonCallLightning::RemoveEffect() {
  ShowRenderer(handFX1.get(), false);
  ShowRenderer(handFX2.get(), false);
}

void NetDemonCallLightning::Explode() {
  ShowRenderer(raiosInicio.get(), false);
  ShowRenderer(raiosCajado.get(), true);
  if (raiosCajado) {
    // Half speed makes the clip last twice as long; it is set before the clip starts.
    SetClipSpeedOn(raiosCajado.get(), "raios ceu", 0.5f);
    raiosCajado->SetLocalPosition({-0.1457653f, 2.342385f, 0.2520941f});
    PlayAnimation(raiosCajado);
  }
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  PlaySound(1, AimSource());
  if (explosion) {
    for (auto* animation : explosion->gameObject()->GetComponentsInChildren<Engine::Animation>(true)) {
      // An Animation without this clip has no state to slow down, hence the test.
      if (Engine::AnimationState* state = animation->GetState("plane_explosion")) state->speed = 0.5f;
      animation->Play("plane_explosion");
    }
    explosion->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  Later("ResetScript", 2);
}

// Hides no renderers: those still on go away with the parked object, and OnActivate sets them all
// again at the next use.
void NetDemonCallLightning::OnReset() {
  if (auto* animation = raiosCajado ? raiosCajado->GetComponent<Engine::Animation>() : nullptr) animation->Stop();
  if (explosion) explosion->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  Park(disposePosition);
}
