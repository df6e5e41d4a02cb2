/*
 * Plays one sweep as a timed sequence: activation starts the clip and the blade effect, then the
 * frame step adds up the time and fires two passes by threshold. The first turns the hero's trails
 * on, the second releases the hero and resets the script. The reset switches trails and blade
 * effect off again and zeroes the timer and flags the next use counts from.
 */
#include "network/skills/NetPaladinSweep.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/HeroTrails.h"

namespace {
constexpr const char* kBlade = "Graphics/root/spine/chest/r_cravicle/r_forarm/r_arm/r_hand/sword/sword0/sword_mesh";
}  // namespace

NetPaladinSweep::NetPaladinSweep() { cooldownAt = CooldownAt::Reset; }

void NetPaladinSweep::OnStartMe() {
  trails.clear();
  if (hero) {
    for (auto* trail : hero->GetComponentsInChildren<Engine::TrailRenderer>(false)) trails.push_back(trail);
  }
  Engine::Transform* blade = HeroPart(kBlade);
  FX = blade ? blade->GetComponent<Engine::RenderComponent>() : nullptr;
}

// The timer and the flags are left as the last reset left them: at zero.
void NetPaladinSweep::OnActivate() {
  NetSkillScript::PlaySound(0, AimSource());
  CrossFade("sweep");
  if (FX) {
    FX->SetEnabled(true);
    FX->gameObject()->SendMessage(ACTIVATE, Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
}

void NetPaladinSweep::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  // Both tests are separate ifs, so one long frame that takes the timer from 0.2 to 1.3 still runs
  // pass 1 and then pass 2, in that order.
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
}

void NetPaladinSweep::SkillPass1() {
  didPass1 = true;
  HeroTrails::Enable(trails, true);
  // Height is dropped: an aim at (3, 1.5, 7) is kept as (3, 0, 7).
  if (skillPosition) targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
  Later("PlaySound", 0.1f);
}

void NetPaladinSweep::PlaySound() {
  // The call comes 0.1 s after pass 1, and the use may have been reset in between.
  if (isUsed) NetSkillScript::PlaySound(1, AimSource());
}

void NetPaladinSweep::SkillPass2() {
  NetSkillScript::PlaySound(2, AimSource());
  didPass2 = true;
  ReleaseHero();
  ResetScript();
}

void NetPaladinSweep::OnReset() {
  HeroTrails::Enable(trails, false);
  Park(kFarPark);
  if (FX) FX->SetEnabled(false);
  didPass1 = didPass2 = false;
  timeToSkill = 0;
}
