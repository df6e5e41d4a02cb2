/*
 * Runs one use of an opponent-bound skill on two clocks that Step advances: fSkillPassDuration
 * restarts with every pass, while fCastingDuration counts from the activation. OnActivate picks
 * the opponent and hangs the enemy effect's pivot on it; Step then fires the effects and the stun,
 * the fade, the trail and the end as their times come. SetTargetOnProxy comes in separately and
 * starts tweens that call UpdateAlpha and UpdatePosition by name. OnReset has to put everything
 * back, because OnActivate does not clear fCastingDuration or the trail flags.
 */
#include "network/skills/NetSQSummoning.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetStun.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/TrailRenderer.h"
#include "units/AudioManager.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetSQSummoning::NetSQSummoning() { cooldownAt = CooldownAt::Reset; }

void NetSQSummoning::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("enemyEffectPivot", enemyEffectPivot);
  r.Field("enemyEffect", enemyEffect);
}

void NetSQSummoning::OnStartMe() {
  SetAudio3D(AimSource());
  trails = hero ? hero->GetComponentInChildren<Engine::TrailRenderer>(true) : nullptr;
  Engine::Transform* effect = HeroPart("Graphics/summoning");
  explosion = effect ? effect->gameObject() : nullptr;
}

NetAttributesController* NetSQSummoning::Opponent() const {
  return myOpponent ? myOpponent->GetComponent<NetAttributesController>() : nullptr;
}

void NetSQSummoning::OnActivate() {
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  CrossFade("summoning", 1.1f);
  myOpponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  if (!myOpponent) {
    EndWithoutCooldown();
    return;
  }
  // The pivot goes under PivotRip when the unit has one, otherwise under the opponent's own
  // transform. Without an attributes component it keeps its old parent, and the zero offset below
  // then applies to that parent.
  if (const NetAttributesController* unit = Opponent(); unit && enemyEffectPivot) {
    enemyEffectPivot->transform()->SetParent(unit->PivotRip ? unit->PivotRip.get() : myOpponent->transform());
  }
  if (enemyEffectPivot) enemyEffectPivot->transform()->SetLocalPosition({});
}

void NetSQSummoning::Step() {
  if (!isUsed) return;
  if (myOpponent) HeroLookAt(myOpponent->transform()->position());
  // The clocks are read before this frame's time is added. With the default times SkillPass2 comes
  // at about 0.75 s and FinalPass one second later, near 1.75 s; the trail is on from about 1.1 s
  // to 1.8 s and the use ends at about 1.9 s.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  else if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeFinal) FinalPass();
  if (Once(bStartedTrails, fCastingDuration >= timeStartTrail)) StartTrail();
  if (Once(bFinishedTrails, fCastingDuration >= timeFinishTrail)) FinishTrail();
  if (!bFinished && fCastingDuration >= timeToFinish) {
    ToFinish();
    // ToFinish has just zeroed the clocks through OnReset; going on would add this frame's time
    // and give the next use a head start on fCastingDuration.
    return;
  }
  const float dt = Engine::Time::deltaTime();
  fSkillPassDuration += dt;
  fCastingDuration += dt;
}

void NetSQSummoning::StartTrail() {
  if (trails) trails->SetEnabled(true);
}

void NetSQSummoning::FinishTrail() {
  if (trails) trails->SetEnabled(false);
}

void NetSQSummoning::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlaySound(0, AimSource());
  if (explosion) explosion->BroadcastMessage(ACTIVATE, kOptional);
  if (enemyEffect) enemyEffect->SendMessage(ACTIVATE, kOptional);
  StunEffect(Opponent());
}

void NetSQSummoning::StunEffect(NetAttributesController* agent) { NetStun::Apply(agent, kStunTime); }

void NetSQSummoning::SetTargetOnProxy(Engine::Vector3 proxyOpponentPosition, Engine::Vector3 targetPosition) {
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  TweenValue(proxyOpponentPosition, targetPosition, Engine::TweenPlan::Over(1).Updating("UpdatePosition"));
}

void NetSQSummoning::UpdatePosition(Engine::Vector3 position) {
  const NetAttributesController* unit = Opponent();
  // The update call of a tween is not tied to the use that started it, so isUsed is tested here
  // and a pull still running after the reset moves nothing while the script is idle.
  if (isUsed && myOpponent && !(unit && unit->isInvincible)) myOpponent->transform()->SetPosition(position);
}

void NetSQSummoning::UpdateAlpha(float alpha) {
  Tint(explosion.get(), alpha, Engine::Material::kTintColor);
  Tint(enemyEffect.get(), alpha, Engine::Material::kTintColor);
}

void NetSQSummoning::FinalPass() {
  if (heroAttributesController && AudioManager::instance) {
    AudioManager::instance->Play(heroAttributesController->attackSound1.get(), nullptr, false);
  }
  currentPass = SkillPass::Final;
  fSkillPassDuration = 0;
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlpha"));
  if (enemyEffect) enemyEffect->SendMessage(DEACTIVATE, kOptional);
}

void NetSQSummoning::ToFinish() {
  bFinished = true;
  ReleaseHero();
  ResetScript();
}

void NetSQSummoning::OnReset() {
  if (explosion) explosion->BroadcastMessage(DEACTIVATE, kOptional);
  if (enemyEffect) enemyEffect->SendMessage(DEACTIVATE, kOptional);
  fSkillPassDuration = fCastingDuration = 0;
  bStartedTrails = bFinishedTrails = bFinished = false;
  // A reset can come before timeFinishTrail, so the trail is switched off here whatever the flags
  // said.
  FinishTrail();
  // Takes the pivot back from the opponent before the skill object is parked, so that it moves
  // away with it.
  AttachAt(enemyEffectPivot ? enemyEffectPivot->transform() : nullptr, transform());
  Park(kFarPark);
}
