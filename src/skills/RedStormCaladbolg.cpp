/*
 * Runs a sword wave through three timed steps and a repeating tick. OnRunning shows the trail,
 * calls Launch to set the wave moving, and then frees the hero; while isMoving holds, Tick slows,
 * widens and fades the wave. The use ends with the later of two events, the third step or the
 * wave's stop. Tick works directly on the skill's speed and the placement's scale, and SetTarget
 * on the damage template, so OnReset has to put all three back for the next use.
 */
#include "skills/RedStormCaladbolg.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/RedStormRules.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

namespace {
}  // namespace

void RedStormCaladbolg::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
  r.Field("timeToPass3", timeToPass3);
  r.Field("updateTick", updateTick);
  r.Field("speedFactor", speedFactor);
  r.Field("minSpeed", minSpeed);
  r.Field("scaleFactor", scaleFactor);
  r.Field("constDamage", constDamage);
  r.Field("damageMultiplier", damageMultiplier);
  r.Field("damageEffect", damageEffect);
  r.Field("wave", wave);
}

// Takes the speed and scale once per instance, before a wave has changed them. A later capture
// could store a slowed, widened wave as the starting state.
void RedStormCaladbolg::Start() {
  if (startTaken_) return;
  startTaken_ = true;
  if (auto* own = GetComponent<Skill>()) originalSpeed = own->waveSpeed;
  if (auto* placement = gameObject()->GetComponentInChildren<SkillPosition>(true)) {
    originalScale = placement->transform()->localScale();
  }
}

void RedStormCaladbolg::OnStartMe() {
  SetPlacementAudio3D();
  Start();
  if (!hero) return;
  if (Engine::Transform* fire = hero->transform()->Find(fireObjectPath())) glowWeapon = fire->gameObject();
  if (!hasTrail()) return;
  if (Engine::Transform* sword = hero->transform()->Find(std::string(kWeapon) + "trail_caladbolg")) {
    trail = sword->GetComponent<Engine::TrailRenderer>();
  }
}

void RedStormCaladbolg::OnActivate() {
  didPass1 = didPass2 = didPass3 = isMoving = false;
  updateTimer = 0;
  CrossFade(clip());
  // Set high for the flight; Tick writes 0 once the wave has slowed to its least speed.
  if (skill) skill->waveDuration = 1000;
  if (glowWeapon) EffectKit::SwitchEffect(glowWeapon.get(), true);
}

void RedStormCaladbolg::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) {
    PlaySound(0, SoundSource::TargetsChild);
    ShowTrail(true);
  }
  if (Once(didPass2, timeToSkill >= timeToPass2)) Launch();
  // Launch is checked before this step, so a long frame that crosses both times still finds the
  // wave moving and leaves the reset to Tick.
  if (Once(didPass3, timeToSkill >= timeToPass3)) {
    ShowTrail(false);
    ReleaseHero();
    if (!isMoving) {
      ResetScript();
      return;
    }
  }
  if (!isMoving) return;
  updateTimer += Engine::Time::deltaTime();
  if (updateTimer < updateTick) return;
  // Time beyond updateTick is dropped and a frame runs at most one tick: with 0.04 s frames and a
  // tick of 0.1 s, Tick runs every 0.12 s.
  updateTimer = 0;
  Tick();
}

void RedStormCaladbolg::Launch() {
  if (skillPosition) skillPosition->StartWave();
  isMoving = true;
  ShowEffect(wave.get());
  UpdateAlpha(0.5f);
  if (skill) skill->ApplyEffectCurrent();
}

void RedStormCaladbolg::Tick() {
  if (!skill) return;
  skill->waveSpeed *= LevelValue(speedFactor);
  const float least = LevelValue(minSpeed);
  // With a start of 10 and a least speed of 2, a wave slowed to 6 is drawn at 0.5 * 4 / 8 = 0.25.
  UpdateAlpha(RedStormRules::WaveAlpha(skill->waveSpeed, least, originalSpeed));
  if (Engine::GameObject* placement = placementChild()) {
    placement->transform()->SetLocalScale(RedStormRules::WidenedWave(placement->transform()->localScale(), LevelValue(scaleFactor)));
  }
  if (skill->waveSpeed > least) return;
  skill->waveDuration = 0;
  isMoving = false;
  // Before the third step the hero is still in the swing, so the reset is left to OnRunning, which
  // then finds isMoving false.
  if (didPass3) ResetScript();
}

void RedStormCaladbolg::UpdateAlpha(float alpha) { Tint(wave.get(), alpha); }

// Negative because it is added to health as a change: speed 10, constant 5 and multiplier 2 give
// -30, and the same wave slowed to 4 gives -18.
float RedStormCaladbolg::WaveDamage() const {
  const float speed = skill ? skill->waveSpeed : 0;
  return -((speed + LevelValue(constDamage)) * LevelValue(damageMultiplier));
}

void RedStormCaladbolg::SetTarget(Engine::Transform* unit) {
  if (!isMoving || !unit || !damageEffect || !skill) return;
  auto& values = damageEffect->effectHealthValue;
  if (values.empty()) return;
  const int level = std::clamp(skill->indexLevel, 0, static_cast<int>(values.size()) - 1);
  // Only the first hit at a level saves the stored value; saving again would keep a wave's damage
  // as the template's own.
  if (damageLevel_ != level) {
    damageLevel_ = level;
    levelDamage_ = values[level];
  }
  values[level] = WaveDamage();
  damageEffect->ApplyEffectCurrentAgent(unit->gameObject(), heroAttributes.get());
}

void RedStormCaladbolg::Finished() { ReleaseHero(); }

void RedStormCaladbolg::ShowTrail(bool on) {
  if (trail) trail->SetEnabled(on);
}

void RedStormCaladbolg::OnReset() {
  ShowTrail(false);
  HideEffect(glowWeapon.get());
  HideEffect(wave.get());
  isMoving = false;
  if (skillPosition) skillPosition->StopWave();
  if (skill) skill->waveSpeed = originalSpeed;
  if (Engine::GameObject* placement = placementChild()) placement->transform()->SetLocalScale(originalScale);
  // The template's own value again, so a later hit never carries the last wave's damage.
  if (damageEffect && damageLevel_ >= 0 && damageLevel_ < static_cast<int>(damageEffect->effectHealthValue.size())) {
    damageEffect->effectHealthValue[damageLevel_] = levelDamage_;
  }
  damageLevel_ = -1;
}
