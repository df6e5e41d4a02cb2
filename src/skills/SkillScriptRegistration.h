#pragma once

#include "platform/engine/ComponentRegistry.h"
// Methods taking an object read it through its type, which must be complete where they register.
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

// The skill scripts' registration, one file a hero (SkillsComponents<Hero>.cpp), so that a change
// to one hero's scripts rebuilds that hero's file only. The shapes several heroes share:

// The named methods every skill script answers.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterScript(Engine::ComponentRegistry& registry, const char* name) {
  auto builder = registry.Register<Script>(name);
  builder.Method("StartMe", &Script::StartMe)
      .Method("ActivateSkill", &Script::ActivateSkill)
      .Method("ResetScript", &Script::ResetScript);
  return builder;
}

// A rage: two passes, a growing scale and an end.
template <typename Script>
void RegisterRage(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("SkillPass1", &Script::SkillPass1)
      .Method("SkillPass2", &Script::SkillPass2)
      .Method("UpdateScale", &Script::UpdateScale)
      .Method("Finished", &Script::Finished);
}

// An area that lasts: the units entering and leaving it.
template <typename Script>
void RegisterLastingArea(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("SetTarget", &Script::SetTarget)
      .Method("UnsetTarget", &Script::UnsetTarget);
}

// A wave thrown at a target, fading as it goes.
template <typename Script>
void RegisterSwordWave(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("UpdateAlpha", &Script::UpdateAlpha)
      .Method("SetTarget", &Script::SetTarget)
      .Method("Finished", &Script::Finished);
}

// Each hero's skill scripts.
void RegisterOrcSkills(Engine::ComponentRegistry& registry);
void RegisterGiantSkills(Engine::ComponentRegistry& registry);
void RegisterBarbarianSkills(Engine::ComponentRegistry& registry);
void RegisterGhostEmperorSkills(Engine::ComponentRegistry& registry);
void RegisterDarkElfSkills(Engine::ComponentRegistry& registry);
void RegisterDemonSkills(Engine::ComponentRegistry& registry);
void RegisterPaladinSkills(Engine::ComponentRegistry& registry);
void RegisterMindEaterSkills(Engine::ComponentRegistry& registry);
void RegisterRedStormSkills(Engine::ComponentRegistry& registry);
void RegisterR77Skills(Engine::ComponentRegistry& registry);
void RegisterPhoenixSkills(Engine::ComponentRegistry& registry);
void RegisterSoultakerSkills(Engine::ComponentRegistry& registry);
void RegisterSandQueenSkills(Engine::ComponentRegistry& registry);
void RegisterPillbugSkills(Engine::ComponentRegistry& registry);
