/*
 * Moves the hero along with the aiming object's wave. OnActivate aims and hides the hero, Step
 * starts the dash through SkillPass1 and then copies the wave's position each frame while
 * `isChasing` is set. Arrival, a stopped wave and a collision all meet in Land, which starts
 * SkillPass2 and its short closing wait before the reset. `fSkillPassDuration` restarts with each
 * pass.
 */
#include "network/skills/NetSoultakerRendingDash.h"

#include <string>

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr const char* kArms = "Graphics/Rig/Hips/Torso/";
}  // namespace

NetSoultakerRendingDash::NetSoultakerRendingDash() { cooldownAt = CooldownAt::Reset; }

void NetSoultakerRendingDash::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetAudio3D(AimSource());
  const char* sides[] = {"ArmL/rending leap_knife", "ArmR/rending leap_knife"};
  for (size_t i = 0; i < blades.size(); ++i) {
    Engine::Transform* knife = HeroPart(std::string(kArms) + sides[i]);
    // A missing arm part or Animation leaves a null entry, so later loops test each knife before
    // using it.
    blades[i] = knife ? knife->GetComponent<Engine::Animation>() : nullptr;
  }
  trails = HeroPart("Graphics/rending_dash_trails");
  isChasing = false;
  target = {};
}

void NetSoultakerRendingDash::OnActivate() {
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) {
    skillPosition->SetPositions();
    HeroLookAt(skillPosition->tmpLocation);
  }
  CrossFade("rending leap_start", 2);
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  // Set for the whole use; OnReset is the place that clears it, whichever way the dash ends.
  if (heroAttributesController) heroAttributesController->isInvisible = true;
}

void NetSoultakerRendingDash::Step() {
  if (!isUsed) return;
  // Land restarts the timer through SkillPass2, so with the default value the reset comes 0.4 s
  // after landing.
  if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeToFinish) {
    ResetScript();
    return;
  }
  // Comes before the chase test, so the hero already follows the wave in the frame in which the
  // dash starts.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass1) SkillPass1();
  if (isChasing && skillPosition && heroTransform) {
    // With a `waveMinDistance` of 1, a hero 0.8 away counts as near and is put exactly on the
    // target.
    const bool near = Engine::Vector3::Distance(heroTransform->position(), target) <= skill->waveMinDistance;
    if (near || !skillPosition->isWaveMoving) {
      heroTransform->SetPosition(target);
      Land();
    } else if (skillPosition->myParent) {
      heroTransform->SetPosition(skillPosition->myParent->position());
    }
  }
  // Added last, so the tests above see the time up to the previous frame, and a pass begun in this
  // frame already counts this frame's time.
  fSkillPassDuration += Engine::Time::deltaTime();
}

void NetSoultakerRendingDash::SkillPass1() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass1;
  PlaySound(0, AimSource());
  if (skillPosition) {
    skillPosition->StartWave();
    target = skillPosition->tmpLocation;
  }
  UpdateAlpha(0.5f);
  for (const auto& knife : blades) {
    if (!knife) continue;
    knife->gameObject()->SendMessage(ACTIVATE, kOptional);
    knife->Play();
  }
  if (trails) trails->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  isChasing = true;
}

// Clearing `isChasing` keeps Step from moving the hero any further, and a later collision from
// landing a second time.
void NetSoultakerRendingDash::Land() {
  if (skillPosition) skillPosition->StopWave();
  isChasing = false;
  CrossFade("rending leap_end");
  SkillPass2();
}

void NetSoultakerRendingDash::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  if (trails) trails->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.75f).Updating("UpdateAlpha"));
}

// A blocked dash ends where the hero stands.
void NetSoultakerRendingDash::OnCollisionEnter(Engine::Collider*) {
  // Contacts during the wind-up or after landing are ignored.
  if (!isChasing) return;
  Park(disposePosition);
  Land();
}

void NetSoultakerRendingDash::UpdateAlpha(float alpha) {
  for (const auto& knife : blades) {
    TintPart(knife.get(), alpha);
  }
}

void NetSoultakerRendingDash::OnReset() {
  if (trails) trails->gameObject()->BroadcastMessage(DEACTIVATE, kOptional);
  // The test compares before it decrements, so `i` takes 1 and then 0 and the unsigned index is
  // not used after wrapping.
  for (size_t i = blades.size(); i-- > 0;) {
    if (blades[i]) blades[i]->gameObject()->SendMessage(DEACTIVATE, kOptional);
  }
  ReleaseHero();
  isChasing = false;
  if (heroAttributesController) heroAttributesController->isInvisible = false;
  // A reset in the middle of the chase does not pass through Land, so the wave's flag is cleared
  // here as well.
  if (skillPosition) skillPosition->isWaveMoving = false;
  Park({0, -5000, 0});
}
