/*
 * Sends out a wave that slows down and widens tick by tick and ends when its speed falls to the
 * level's minimum. Step opens the trail, launches the wave and later releases the hero, while
 * WaveStep changes the speed held in `skill`, which SetTarget reads for the damage. The reset
 * waits for both the third pass and the end of the wave, and whichever comes last makes it. Start
 * has to store the untouched size and speed before the first use, because OnReset restores from
 * them.
 */
#include "network/skills/NetRedStormCaladbolg.h"

#include <string>

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/RedStormRules.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetRedStormCaladbolg::NetRedStormCaladbolg() {
  disposePosition = {0, -5000, 0};
  cooldownAt = CooldownAt::Reset;
}

void NetRedStormCaladbolg::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("scaleFactor", scaleFactor);
  r.Field("speedFactor", speedFactor);
  r.Field("minSpeed", minSpeed);
  r.Field("updateTick", updateTick);
  r.Field("damageMultiplier", damageMultiplier);
  r.Field("constDamage", constDamage);
  r.Field("damageEffect", damageEffect);
  r.Field("wave", wave);
}

void NetRedStormCaladbolg::OnStartMe() {
  SetAudio3D(AimSource());
  Engine::Transform* trailPart = HeroPart(std::string(RedStormRules::kWeapon) + "trail_caladbolg");
  trail = trailPart ? trailPart->GetComponent<Engine::TrailRenderer>() : nullptr;
  Engine::Transform* fire = HeroPart(std::string(RedStormRules::kWeapon) + "caladbolg_fire");
  glowWeapon = fire ? fire->gameObject() : nullptr;
  isMoving = false;
}

// The wave's own size and speed, before any use changes them.
void NetRedStormCaladbolg::Start() {
  if (aim()) originalScale = aim()->localScale();
  if (skill) originalSpeed = skill->waveSpeed;
}

void NetRedStormCaladbolg::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = didPass3 = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("caladbolg");
  // The wave is ended by its speed, not by this time: WaveStep sets the duration to 0 once the
  // minimum is reached.
  skill->waveDuration = 1000;
  updateTimer = 0;
  if (glowWeapon) glowWeapon->SendMessage(ACTIVATE, kOptional);
}

void NetRedStormCaladbolg::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (Once(didPass1, timeToSkill >= timeToPass1)) {
    PlaySound(0, AimSource());
    SetTrail(true);
  }
  if (Once(didPass2, timeToSkill >= timeToPass2)) {
    if (skillPosition) skillPosition->StartWave();
    isMoving = true;
    if (wave) wave->gameObject()->SendMessage(ACTIVATE, kOptional);
    skill->ApplyEffectCurrent();
  }
  if (Once(didPass3, timeToSkill >= timeToPass3)) {
    SetTrail(false);
    ReleaseHero();
    // If the wave has already stopped, nothing else would reset the script; otherwise WaveStep
    // does it when the wave ends.
    if (!isMoving) {
      ResetScript();
      return;
    }
  }
  if (isMoving && Every(updateTimer, updateTick)) {
    updateTimer = 0;
    WaveStep();
  }
}

void NetRedStormCaladbolg::WaveStep() {
  // The loss is proportional. From speed 10 with factor 0.8 and minimum 7, the ticks give 8 and
  // then 6.4, which ends the wave. A factor of 1 or more would keep a wave that starts above the
  // minimum going.
  skill->waveSpeed *= LevelValue(speedFactor);
  const float least = LevelValue(minSpeed);
  UpdateAlpha(RedStormRules::WaveAlpha(skill->waveSpeed, least, originalSpeed));
  if (aim()) aim()->SetLocalScale(RedStormRules::WidenedWave(aim()->localScale(), LevelValue(scaleFactor)));
  if (skill->waveSpeed > least) return;
  skill->waveDuration = 0;
  isMoving = false;
  if (didPass3) ResetScript();
}

void NetRedStormCaladbolg::UpdateAlpha(float alpha) {
  TintPart(wave.get(), alpha);
}

// A faster wave hits harder.
void NetRedStormCaladbolg::SetTarget(Engine::Transform* target) {
  // A unit reported after the wave has stopped takes no damage.
  if (!isMoving || !target || !damageEffect || damageEffect->effectHealthValue.empty()) return;
  // The value is negative because it takes health away: speed 8, constant 2 and multiplier 5 give
  // -50, and at speed 6 the same hit gives -40. It is written into the effect's own list just
  // before that effect is applied, so each hit uses the speed of its moment.
  SetAtLevel(damageEffect->effectHealthValue, level(),
             -((skill->waveSpeed + LevelValue(constDamage)) * LevelValue(damageMultiplier)));
  damageEffect->ApplyEffectCurrentAgent(target->gameObject());
}

// Only lets the hero go; the wave travels on and the script stays in use.
void NetRedStormCaladbolg::Finished() { ReleaseHero(); }

void NetRedStormCaladbolg::SetTrail(bool on) {
  if (trail) trail->SetEnabled(on);
}

// A reset while the wave travels stops it too, so that the next use starts with a still wave.
void NetRedStormCaladbolg::OnReset() {
  didPass1 = didPass2 = didPass3 = false;
  isMoving = false;
  SetTrail(false);
  Park(disposePosition);
  if (glowWeapon) glowWeapon->SendMessage(DEACTIVATE, kOptional);
  if (wave) wave->gameObject()->SendMessage(DEACTIVATE, kOptional);
  // WaveStep has been lowering the skill's own speed, so without this the next wave would start at
  // the speed the last one ended with.
  skill->waveSpeed = originalSpeed;
  if (aim()) aim()->SetLocalScale(originalScale);
}
