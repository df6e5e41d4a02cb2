#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class NetSkill;
class NetSkillPosition;

// Holds the first networked skill and aiming object found below its object, filled before its first
// frame, for the editor's view of a skill object.
class NetSkillWrapper : public Engine::Behaviour {
 public:
  void Start() override;
  void Reflect(Engine::Reflector& r) override;

  Engine::Ref<NetSkill> skill;
  Engine::Ref<NetSkillPosition> skillPosition;
};
