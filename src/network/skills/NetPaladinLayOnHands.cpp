/*
 * Plays the heal on a clock with two passes, while the allies' effects arrive separately through
 * SetTargetClient. Eight copies are made once at the start and reused: countTarges walks through
 * them during a use, and the reset detaches and hides them. The second pass ends the use, so how
 * long the copies show depends on when their ally was named.
 */
#include "network/skills/NetPaladinLayOnHands.h"

#include "network/NetAttributesController.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
// Every node name on this path counts: if the lookup finds nothing, FX2 stays null and the glow is
// skipped.
constexpr const char* kSwordGlow = "Graphics/root/spine/chest/r_cravicle/r_forarm/r_arm/r_hand/sword/sword0/heal_sword";
}  // namespace

NetPaladinLayOnHands::NetPaladinLayOnHands() { cooldownAt = CooldownAt::Reset; }

void NetPaladinLayOnHands::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("healingFXTemplate", healingFXTemplate);
}

void NetPaladinLayOnHands::OnStartMe() {
  // The place where both the skill object and the copies are put at reset, so it must be set
  // before the first one.
  disposePosition = {0, 5000, 0};
  Engine::Transform* glow = HeroPart(kSwordGlow);
  FX2 = glow ? glow->GetComponent<Engine::RenderComponent>() : nullptr;
  heroAnimator = heroAnimation;
  if (healingFXTemplate) {
    const Engine::Transform* original = healingFXTemplate.get();
    for (auto& copy : healingFX) {
      Engine::GameObject* made = CopyEffect(original->gameObject(), original->position(), original->rotation());
      copy = made ? made->transform() : nullptr;
    }
  }
  // The copies take over from here; the template itself is not used again by this script.
  healingFXTemplate = nullptr;
}

void NetPaladinLayOnHands::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = false;
  // SetTargetClient adds one before it picks, so -1 gives the first ally copy 0.
  countTarges = -1;
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  CrossFade("heal");
}

// Pass 2 does not wait for pass 1: a long frame runs both, in this order.
void NetPaladinLayOnHands::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didPass2 && timeToSkill > timeToPass2) SkillPass2();
}

void NetPaladinLayOnHands::SkillPass1() {
  didPass1 = true;
  if (FX2) {
    FX2->SetEnabled(true);
    FX2->gameObject()->SendMessage(ACTIVATE, Engine::SendMessageOptions::RequireReceiver);
  }
  Later("PlaySound", 0.1f);
}

// Called by name 0.1 s after the glow; the test keeps it silent if the use has ended by then.
void NetPaladinLayOnHands::PlaySound() {
  if (isUsed) NetSkillScript::PlaySound(0, AimSource());
}

void NetPaladinLayOnHands::SkillPass2() {
  didPass2 = true;
  NetSkillScript::PlaySound(2, AimSource());
  ReleaseHero();
  ResetScript();
}

// Counts every call, also past the eighth copy and while idle.
void NetPaladinLayOnHands::SetTargetClient(Engine::GameObject* target) {
  // Counted before the checks, so a unit that is refused still uses up its copy: if the third has
  // no controller, copy 2 stays unused and the fourth gets copy 3. The ninth call reaches 8 and
  // returns.
  ++countTarges;
  if (countTarges >= static_cast<int>(healingFX.size())) return;
  auto* ally = target ? target->GetComponent<NetAttributesController>() : nullptr;
  if (!ally) {
    Engine::Debug::LogWarning("SetTargetClient: the healed unit " + (target ? target->name() : std::string("(none)")) +
                                  " has no NetAttributesController; skipped",
                              name());
    return;
  }
  Engine::Transform* copy = healingFX[countTarges].get();
  if (!copy) return;
  // Attached first, so the effect is already at the ally's pivot when it is activated.
  AttachAt(copy, ally->PivotRip.get());
  copy->gameObject()->SendMessage(ACTIVATE, Engine::SendMessageOptions::DontRequireReceiver);
}

void NetPaladinLayOnHands::OnReset() {
  timeToSkill = 0;
  didPass1 = didPass2 = false;
  Park(disposePosition);
  if (FX2) FX2->SetEnabled(false);
  for (const auto& copy : healingFX) {
    if (!copy) continue;
    // The copies may still hang on allies; detaching them stops them from following and frees them
    // for the next use.
    Unparent(copy.get(), disposePosition);
    if (auto* renderer = copy->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
}
