#include "network/skills/NetworkSkillsComponents.h"

#include "network/skills/NetDarkElfHailOfArrows.h"
#include "network/skills/NetDarkElfPoisonBolt.h"
#include "network/skills/NetDarkElfVoidPortal.h"
#include "network/skills/NetDarkElfVoidStep.h"
#include "platform/engine/Transform.h"

namespace {

// The named methods every networked script answers.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterScript(Engine::ComponentRegistry& registry, const char* name) {
  auto builder = registry.Register<Script>(name);
  builder.Method("StartMe", &Script::StartMe)
      .Method("ActivateSkill", &Script::ActivateSkill)
      .Method("ResetScript", &Script::ResetScript)
      .Method(NetSkillScript::COMPLETE_OF_USE, &Script::CompleteOfUse);
  return builder;
}

void RegisterDarkElf(Engine::ComponentRegistry& registry) {
  RegisterScript<NetDarkElfHailOfArrows>(registry, "NetDarkElfHailOfArrows")
      .Method("ArrowUp", &NetDarkElfHailOfArrows::ArrowUp)
      .Method("SkillPass1", &NetDarkElfHailOfArrows::SkillPass1)
      .Method("PrepareArrowImpact", &NetDarkElfHailOfArrows::PrepareArrowImpact)
      .Method("ShowArrowImpact", &NetDarkElfHailOfArrows::ShowArrowImpact)
      .Method("SkillPass1b", &NetDarkElfHailOfArrows::SkillPass1b)
      .Method("SkillPass2", &NetDarkElfHailOfArrows::SkillPass2)
      .Method("SkillPass3", &NetDarkElfHailOfArrows::SkillPass3)
      .Method("UpdateTargetsAlpha", &NetDarkElfHailOfArrows::UpdateTargetsAlpha)
      .Method("UpdatePentagramAlpha", &NetDarkElfHailOfArrows::UpdatePentagramAlpha);
  RegisterScript<NetDarkElfPoisonBolt>(registry, "NetDarkElfPoisonBolt")
      .Method("PositionSkill", &NetDarkElfPoisonBolt::PositionSkill)
      .Method("SkillPass1", &NetDarkElfPoisonBolt::SkillPass1)
      .Method("SetTarget", &NetDarkElfPoisonBolt::SetTarget)
      .Method("SetTargetClient", &NetDarkElfPoisonBolt::SetTargetClient);
  RegisterScript<NetDarkElfVoidPortal>(registry, "NetDarkElfVoidPortal")
      .Method("SkillPass1", &NetDarkElfVoidPortal::SkillPass1)
      .Method("SkillPass2", &NetDarkElfVoidPortal::SkillPass2)
      .Method("SkillPass3", &NetDarkElfVoidPortal::SkillPass3)
      .Method("UpdatePosition", &NetDarkElfVoidPortal::UpdatePosition)
      .Method("DisableRenderer", &NetDarkElfVoidPortal::DisableRenderer);
  RegisterScript<NetDarkElfVoidStep>(registry, "NetDarkElfVoidStep")
      .Method("SkillPass1", &NetDarkElfVoidStep::SkillPass1)
      .Method("UpdatePosition", &NetDarkElfVoidStep::UpdatePosition)
      .Method("CompleteTeleport", &NetDarkElfVoidStep::CompleteTeleport)
      .Method("ShowHero", &NetDarkElfVoidStep::ShowHero);
}

}  // namespace

void RegisterNetworkSkillsComponents(Engine::ComponentRegistry& registry) { RegisterDarkElf(registry); }
