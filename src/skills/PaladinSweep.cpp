/*
 * Runs a sword swing in two timed steps: OnActivate starts the animation and lights the sword, the
 * first step turns the trails on, and the second applies the skill's effect, releases the hero and
 * resets. The trails and the glow are looked up once in OnStartMe, and OnReset turns both off
 * again.
 */
#include "skills/PaladinSweep.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/HeroTrails.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {
constexpr const char* kSwordGlow = "Graphics/root/spine/chest/r_cravicle/r_forarm/r_arm/r_hand/sword/sword0/sword_mesh";
}  // namespace

void PaladinSweep::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

void PaladinSweep::OnStartMe() {
  if (!hero) return;
  trails = HeroTrails::Find(hero.get());
  if (Engine::Transform* found = hero->transform()->Find(kSwordGlow)) FX = found->gameObject();
}

void PaladinSweep::OnActivate() {
  didPass1 = didPass2 = false;
  SkillScript::PlaySound(0, SoundSource::TargetsChild);
  CrossFade("sweep");
  ShowEffect(FX.get());
}

void PaladinSweep::OnRunning() {
  // With the defaults of 0.25 and 1.25 s the trails show for about one second, since SkillPass2
  // ends in the reset that turns them off.
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
}

void PaladinSweep::SkillPass1() {
  HeroTrails::Enable(trails, true);
  if (skillPosition) targetPosition = skillPosition->tmpLocation;
  Invoke("PlaySound", 0.1f);
}

void PaladinSweep::PlaySound() {
  // Runs 0.1 s after SkillPass1, so a use that ended in between stays silent.
  if (isUsed) SkillScript::PlaySound(1, SoundSource::TargetsChild);
}

void PaladinSweep::SkillPass2() {
  SkillScript::PlaySound(2, SoundSource::TargetsChild);
  // The hit comes at the end of the swing.
  if (skill) skill->ApplyEffectCurrent();
  ReleaseHero();
  ResetScript();
}

void PaladinSweep::OnReset() {
  HeroTrails::Enable(trails, false);
  if (FX) {
    if (auto* renderer = FX->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
  didPass1 = didPass2 = false;
}
