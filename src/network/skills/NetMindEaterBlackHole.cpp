/*
 * Lights the brain and the hero's waves for one use and ends it on a clock that Step advances by
 * frame time. Step first starts the sucking state with its sound, then releases the brain and
 * finishes the skill once the brain's duration has run out. Everything the use switched on is
 * switched off again in OnReset.
 */
#include "network/skills/NetMindEaterBlackHole.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr float kAimDepth = 1.5f;
}  // namespace

NetMindEaterBlackHole::NetMindEaterBlackHole() { cooldownAt = CooldownAt::Reset; }

void NetMindEaterBlackHole::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  brainLook.Reflect(r);
}

void NetMindEaterBlackHole::OnStartMe() {
  disposePosition = {0, -5000, 0};
  SetAudio3D(AimSource());
  brainLook.Find(heroTransform.get());
  Engine::Transform* waves = HeroPart("Graphics/root/blackhole_waves");
  blackholeWaves = waves ? waves->gameObject() : nullptr;
}

void NetMindEaterBlackHole::OnActivate() {
  timeToSkill = 0;
  // These latches let each timed step run once per use, so they restart together with the clock.
  didPass1 = didPass2 = didDeactivateBrain = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  brainLook.Take();
  if (blackholeWaves) blackholeWaves->SendMessage(ACTIVATE, kOptional);
  PlaySound(1, HeroSource());
}

void NetMindEaterBlackHole::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) {
    didPass1 = true;
    SkillPass1();
  }
  // With an animDuration of 3 s, the use ends on the first frame past 3.2 s.
  if (!didDeactivateBrain && timeToSkill > brainLook.animDuration + 0.2f) {
    didDeactivateBrain = true;
    DeactivateBrain();
    FinishSkill();
  }
}

void NetMindEaterBlackHole::SkillPass1() {
  PlaySound(0, AimSource());
  suckingEnemies = true;
}

void NetMindEaterBlackHole::DeactivateBrain() { brainLook.Release(); }

void NetMindEaterBlackHole::FinishSkill() {
  suckingEnemies = false;
  ReleaseHero();
  ResetScript();
}

void NetMindEaterBlackHole::OnReset() {
  // Only the depth is restored, to 1.5; the aim keeps its local x and y.
  if (aim()) {
    Engine::Vector3 local = aim()->localPosition();
    local.z = kAimDepth;
    aim()->SetLocalPosition(local);
  }
  // Step may have released the brain already; this call covers a reset that comes earlier.
  DeactivateBrain();
  suckingEnemies = false;
  Park(disposePosition);
  if (blackholeWaves) blackholeWaves->SendMessage(DEACTIVATE, kOptional);
}
