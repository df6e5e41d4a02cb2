/*
 * Start looks both references up among the object's children, replacing whatever they held before,
 * and Reflect exposes them under fixed names.
 */
#include "network/skills/NetSkillWrapper.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

void NetSkillWrapper::Reflect(Engine::Reflector& r) {
  r.Field("skill", skill);
  r.Field("skillPosition", skillPosition);
}

void NetSkillWrapper::Start() {
  skill = gameObject()->GetComponentInChildren<NetSkill>(true);
  skillPosition = gameObject()->GetComponentInChildren<NetSkillPosition>(true);
}
