/*
 * Plays the heal in two timed steps driven by OnRunning: the first lights the sword, hands a glow
 * to each ally and applies the skill's effect, the second releases the hero and resets the script.
 * The glows are copies made once in OnStartMe and used again and again, so OnReset has to unhook
 * and park them for the next use.
 */
#include "skills/PaladinLayOnHands.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/Skill.h"
#include "units/SkillTargets.h"

namespace {
constexpr const char* kHealGlow = "Graphics/root/spine/chest/r_cravicle/r_forarm/r_arm/r_hand/sword/sword0/heal_sword";
}  // namespace

void PaladinLayOnHands::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("healingFXTemplate", healingFXTemplate);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

void PaladinLayOnHands::OnStartMe() {
  disposePosition = {0, 5000, 0};
  parking = disposePosition;
  if (hero) {
    if (Engine::Transform* found = hero->transform()->Find(kHealGlow)) FX2 = found->gameObject();
  }
  if (!healingFXTemplate) return;
  const Engine::Transform* original = healingFXTemplate->transform();
  // A copy that fails still takes a slot as a null entry, so MarkAlly and OnReset check each one.
  for (int i = 0; i < kHealingCopies; ++i) {
    Engine::GameObject* copy = CopyEffect(healingFXTemplate.get(), original->position(), original->rotation());
    healingFX.emplace_back(copy ? copy->transform() : nullptr);
  }
  // Cleared, so a later set-up makes no more copies.
  healingFXTemplate = nullptr;
}

void PaladinLayOnHands::OnActivate() {
  didPass1 = didPass2 = false;
  CrossFade("heal");
}

void PaladinLayOnHands::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill > timeToPass2)) SkillPass2();
}

void PaladinLayOnHands::SkillPass1() {
  ShowEffect(FX2.get());
  if (skillTargets && hero) {
    const auto allies = skillTargets->GetAllyTargets(hero->layer());
    for (const auto& ally : allies) MarkAlly(ally.get());
  }
  if (skill) skill->ApplyEffectCurrent();
  Invoke("PlaySound", 0.1f);
}

void PaladinLayOnHands::MarkAlly(Engine::GameObject* ally) {
  if (healingFX.empty()) return;
  Engine::Transform* copy = healingFX[fxIndex].get();
  // With 8 copies, index 7 wraps to 0, so a ninth ally in one use takes over the glow given to the
  // first. The turn moves on before the null check, so an empty slot costs one ally its glow but
  // doesn't block the next.
  fxIndex = (fxIndex + 1) % static_cast<int>(healingFX.size());
  if (!copy) return;
  // An ally without a pivot gets the glow at the world origin.
  copy->SetParent(ally ? ally->transform()->Find("PivotRip") : nullptr);
  copy->SetLocalPosition({});
  ShowEffect(copy->gameObject());
}

void PaladinLayOnHands::PlaySound() {
  // The call comes 0.1 s late, and the use may have ended by then. The qualifier is needed because
  // this PlaySound hides the base class overloads.
  if (isUsed) SkillScript::PlaySound(0, SoundSource::TargetsChild);
}

void PaladinLayOnHands::SkillPass2() {
  SkillScript::PlaySound(2, SoundSource::TargetsChild);
  ReleaseHero();
  ResetScript();
}

void PaladinLayOnHands::OnReset() {
  didPass1 = didPass2 = false;
  if (FX2) {
    if (auto* renderer = FX2->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
  for (const auto& copy : healingFX) {
    if (!copy) continue;
    // Detached first, so the parked glow no longer moves with the ally.
    copy->SetParent(nullptr);
    copy->SetPosition(disposePosition);
    if (auto* renderer = copy->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
}
