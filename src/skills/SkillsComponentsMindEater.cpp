/*
 * Binds four skill scripts without listing a method name here, two through RegisterScript and two
 * through a shared helper.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/MindEaterBlackHole.h"
#include "skills/MindEaterDevourMind.h"
#include "skills/MindEaterHiveMind.h"
#include "skills/MindEaterParasite.h"

// The Mind Eater's skill scripts.
void RegisterMindEaterSkills(Engine::ComponentRegistry& registry) {
  RegisterScript<MindEaterParasite>(registry, "MindEaterParasite");
  RegisterScript<MindEaterBlackHole>(registry, "MindEaterBlackHole");
  // RegisterLastingArea also registers R77Empower, so a change to it reaches another hero too.
  RegisterLastingArea<MindEaterHiveMind>(registry, "MindEaterHiveMind");
  RegisterLastingArea<MindEaterDevourMind>(registry, "MindEaterDevourMind");
}
