/*
 * Drags the opponent to a point at the hero while the hero plays the cast. Step keeps two clocks:
 * fSkillPassDuration restarts with each pass and moves currentPass on, while fCastingDuration runs
 * from activation and decides when the hero is freed and the use ends. With the defaults the pull
 * starts at about 0.75 s, Final comes at 1.75 s, the hero is freed at 2.5 s and the reset follows
 * at 4 s. The opponent and its attributes are taken in OnActivate and used by the later passes,
 * the sound and the reset.
 */
#include "network/skills/NetDemonDustDevil.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/skills/NetDemonParts.h"
#include "network/skills/NetStun.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AudioManager.h"

namespace {
// Index of the sound looped on the opponent's own source; index 0 is the activation sound.
constexpr int kOpponentLoop = 1;
}  // namespace

NetDemonDustDevil::NetDemonDustDevil() {
  slotWrite = SlotWrite::AnyHero;
  cooldownAt = CooldownAt::Reset;
}

void NetDemonDustDevil::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("range", range);
  r.Field("rangRain", rangRain);
  r.Field("enemyEffectPivot", enemyEffectPivot);
}

void NetDemonDustDevil::OnStartMe() {
  handFX1 = HeroPart(NetDemonParts::LeftHand("skill3_start"));
  handFX2 = HeroPart(NetDemonParts::RightHand("skill3_start"));
  maraca1 = HeroPart(NetDemonParts::LeftHand("skill2_item001"));
  maraca2 = HeroPart(NetDemonParts::RightHand("skill2_item"));
  SetAudio3D(AimSource());
  skillTarget = HeroPart("skillTarget");
}

void NetDemonDustDevil::ShowHands(bool on) {
  for (const auto& part : {handFX1, handFX2, maraca1, maraca2}) ShowRenderer(part.get(), on);
}

Engine::AudioSource* NetDemonDustDevil::OpponentSource() const {
  return targetAttributes ? targetAttributes->soundEffect.get() : nullptr;
}

void NetDemonDustDevil::OnActivate() {
  Engine::GameObject* opponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  target = opponent ? opponent->transform() : nullptr;
  // Leaves before the hero is made kinematic or the hand parts are shown, so there is nothing of
  // this use to undo.
  if (!opponent) {
    EndWithoutCooldown();
    return;
  }
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  ShowHands(true);
  CrossFade("skill3", 1.1f);
  targetAttributes = opponent->GetComponent<NetAttributesController>();
  Later("PlaySound", 0);
  didFinishAnimation = false;
  SetHeroKinematic(true);
  myOpponent = opponent;
  if (enemyEffectPivot) enemyEffectPivot->transform()->SetLocalPosition({});
  // fCastingDuration is not touched here; it starts from zero because OnReset clears it.
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
}

void NetDemonDustDevil::Step() {
  if (heroAttributesController && skill) {
    const float wanted = heroAttributesController->demonRain ? rangRain : range;
    // Runs between uses as well, so the range already fits rain mode before the next activation.
    // The comparison keeps ChangeRange to real changes.
    if (skill->skillRange != wanted) {
      skill->skillRange = wanted;
      skill->ChangeRange();
    }
  }
  if (!isUsed) return;
  if (myOpponent) {
    // The hero turns with the opponent until FinishAnimation releases it; after that its facing is
    // left alone.
    if (!didFinishAnimation) HeroLookAt(myOpponent->transform()->position());
    if (enemyEffectPivot) enemyEffectPivot->transform()->SetPosition(myOpponent->transform()->position());
  }
  // The else allows one pass change per step. SkillPass2 sets the clock back to zero, so timeFinal
  // counts from that pass and not from the activation.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) SkillPass2();
  else if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeFinal) Final();
  if (!bFinished && fCastingDuration >= timeToFinish) {
    ToFinish();
    // The reset has just zeroed both clocks; going on would add this frame's time to them and give
    // the next use a head start.
    return;
  }
  if (!didFinishAnimation && fCastingDuration >= timeToFinishAnimation) FinishAnimation();
  const float dt = Engine::Time::deltaTime();
  fSkillPassDuration += dt;
  fCastingDuration += dt;
}

void NetDemonDustDevil::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  Later("PlaySound", 0);
  StunEffect(targetAttributes.get());
  if (myOpponent && skillTarget) {
    // Both ends are read once, here, so the opponent is drawn to where skillTarget stood at this
    // moment even if the hero moves during the 1 s pull.
    TweenValue(myOpponent->transform()->position(), skillTarget->position(), Engine::TweenPlan::Over(1).Updating("UpdatePosition"));
  }
}

void NetDemonDustDevil::UpdatePosition(Engine::Vector3 position) {
  // Tested at every tween update: an opponent that turns invincible halfway stops being moved, and
  // updates arriving after the reset are ignored.
  if (isUsed && myOpponent && !(targetAttributes && targetAttributes->isInvincible)) myOpponent->transform()->SetPosition(position);
}

void NetDemonDustDevil::StunEffect(NetAttributesController* unit) { NetStun::Apply(unit); }

// Starts no further pass; from here fCastingDuration alone carries the use to its end.
void NetDemonDustDevil::Final() {
  if (heroAttributesController && AudioManager::instance) {
    AudioManager::instance->Play(heroAttributesController->attackSound1.get(), nullptr, false);
  }
  currentPass = SkillPass::Final;
  fSkillPassDuration = 0;
}

void NetDemonDustDevil::FinishAnimation() {
  didFinishAnimation = true;
  ReleaseHero();
  ShowHands(false);
}

// The activation sound plays once in the object's life; afterwards the loop on the opponent starts.
void NetDemonDustDevil::PlaySound() {
  // The call arrives through Later, so the use may be over by then. In the first use the call from
  // OnActivate plays sound 0 and the one from SkillPass2 starts the loop. If sound 0 is absent,
  // the flag stays false and the loop is taken straight away.
  if (!isUsed) return;
  if (!activateSoundPlayed && SoundPresent(0)) {
    NetSkillScript::PlaySound(0, HeroSource());
    activateSoundPlayed = true;
  } else if (SoundPresent(kOpponentLoop)) {
    NetSkillScript::PlaySound(kOpponentLoop, OpponentSource(), true);
  }
}

void NetDemonDustDevil::ToFinish() {
  bFinished = true;
  ResetScript();
}

void NetDemonDustDevil::OnReset() {
  ShowHands(false);
  fSkillPassDuration = fCastingDuration = 0;
  bFinished = didFinishAnimation = false;
  // Brings the pivot back from the opponent, which it followed during the use.
  AttachAt(enemyEffectPivot ? enemyEffectPivot->transform() : nullptr, transform());
  Park(kFarPark);
  isUsed = false;
  // Fades the source only while it still holds this loop, so another sound that has replaced it on
  // the opponent plays on.
  if (Holds(OpponentSource(), kOpponentLoop) && AudioManager::instance) AudioManager::instance->FadeOutSource(OpponentSource());
}
