/*
 * Gives the Barbarian's dash its own knives, trails and animations, and decides which collisions
 * reach the base class. OnStartMe finds the objects under the hero once, and the show, end and
 * hide steps switch them on and off. UpdateAlpha is shared: ShowDash sets the blades to 0.5, and a
 * tween started in OnDashEnded takes them from there to 0.
 */
#include "skills/SoultakerRendingDash.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

namespace {
// In the hands of the rig every hero's model hangs on, left then right.
constexpr const char* kBladePaths[] = {"Graphics/Rig/Hips/Torso/ArmL/rending leap_knife",
                                       "Graphics/Rig/Hips/Torso/ArmR/rending leap_knife"};
}  // namespace

void SoultakerRendingDash::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeSkillPass1", timeSkillPass1);
  r.Field("timeToFinish", timeToFinish);
}

void SoultakerRendingDash::OnStartMe() {
  BarbarianDash::OnStartMe();
  if (!hero) return;
  // The index pairs each blade with its path, so the two arrays must keep the same length and
  // order. A path that is not found leaves its entry null, and the later loops skip it.
  for (size_t i = 0; i < blades.size(); ++i) {
    if (Engine::Transform* found = hero->transform()->Find(kBladePaths[i])) blades[i] = found->GetComponent<Engine::Animation>();
  }
  if (Engine::Transform* found = hero->transform()->Find("Graphics/rending_dash_trails")) trails = found->gameObject();
}

void SoultakerRendingDash::PlayWindUp() { CrossFade("rending leap_start", 2.5f); }

void SoultakerRendingDash::ShowDash() {
  UpdateAlpha(0.5f);
  for (const auto& blade : blades) {
    if (!blade) continue;
    SwitchEffect(blade->gameObject(), true);
    blade->Play();
  }
  SwitchEffect(trails.get(), true, true);
}

void SoultakerRendingDash::OnDashEnded() {
  CrossFade("rending leap_end");
  SwitchEffect(trails.get(), false, true);
  // Runs on after the end.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.6f).Updating("UpdateAlpha"));
}

void SoultakerRendingDash::UpdateAlpha(float a) {
  for (const auto& blade : blades) {
    if (blade) Tint(blade->gameObject(), a);
  }
}

void SoultakerRendingDash::HideDash() {
  SwitchEffect(trails.get(), false, true);
  for (const auto& blade : blades) {
    if (blade) SwitchEffect(blade->gameObject(), false);
  }
}

// The search goes up through the parents, so a collider on a unit's child object counts as that
// unit.
void SoultakerRendingDash::OnCollisionEnter(Engine::Collider* other) {
  // Units are passed through and hit by the volume; anything else solid ends the dash there.
  if (!other || other->GetComponentInParent<AttributesController>()) return;
  BarbarianDash::OnCollisionEnter(other);
}
