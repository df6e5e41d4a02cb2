/*
 * Binds four skill scripts to the registry, with numbered passes in each list and separate names
 * for movement, fading and targets where a script has them.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/SQCurse.h"
#include "skills/SQStorm.h"
#include "skills/SQSummoning.h"
#include "skills/SQueenClaimLife.h"

// The Sand Queen's skill scripts.
void RegisterSandQueenSkills(Engine::ComponentRegistry& registry) {
  // The passes listed are 2, 3 and 5. Passes 1 and 4 have no string in this list, so check it
  // before calling a pass by number.
  RegisterScript<SQueenClaimLife>(registry, "SQueenClaimLife")
      .Method("SkillPass2", &SQueenClaimLife::SkillPass2)
      .Method("SkillPass3", &SQueenClaimLife::SkillPass3)
      .Method("SkillPass5", &SQueenClaimLife::SkillPass5)
      .Method("SetTarget", &SQueenClaimLife::SetTarget)
      .Method("UpdateAlpha", &SQueenClaimLife::UpdateAlpha);
  // Passes 1 to 6 are all bound here. The two alpha methods have a string each, and neither is the
  // plain UpdateAlpha of SQSummoning and SQueenClaimLife.
  RegisterScript<SQCurse>(registry, "SQCurse")
      .Method("SkillPass1", &SQCurse::SkillPass1)
      .Method("SkillPass2", &SQCurse::SkillPass2)
      .Method("SkillPass3", &SQCurse::SkillPass3)
      .Method("SkillPass4", &SQCurse::SkillPass4)
      .Method("SkillPass5", &SQCurse::SkillPass5)
      .Method("SkillPass6", &SQCurse::SkillPass6)
      .Method("UpdateAlphaSphere", &SQCurse::UpdateAlphaSphere)
      .Method("UpdateAlphaCilindro", &SQCurse::UpdateAlphaCilindro);
  RegisterScript<SQSummoning>(registry, "SQSummoning")
      .Method("SkillPass2", &SQSummoning::SkillPass2)
      .Method("Final", &SQSummoning::Final)
      .Method("StartTrail", &SQSummoning::StartTrail)
      .Method("FinishTrail", &SQSummoning::FinishTrail)
      .Method("ToFinish", &SQSummoning::ToFinish)
      .Method("UpdatePosition", &SQSummoning::UpdatePosition)
      .Method("UpdateAlpha", &SQSummoning::UpdateAlpha)
      .Method("StunEffect", &SQSummoning::StunEffect);
  // ToFinish stands between passes 3 and 4 in the chain, which only adds names and sets no running
  // order. SetTarget and UnsetTarget are bound as a pair, while SQueenClaimLife has SetTarget
  // alone.
  RegisterScript<SQStorm>(registry, "SQStorm")
      .Method("SkillPass2", &SQStorm::SkillPass2)
      .Method("SkillPass3", &SQStorm::SkillPass3)
      .Method("ToFinish", &SQStorm::ToFinish)
      .Method("SkillPass4", &SQStorm::SkillPass4)
      .Method("SkillPass5", &SQStorm::SkillPass5)
      .Method("UpdatePosition", &SQStorm::UpdatePosition)
      .Method("SetTarget", &SQStorm::SetTarget)
      .Method("UnsetTarget", &SQStorm::UnsetTarget);
}
