#include "skills/SkillsResets.h"

// The skill scripts keep their state on their objects, so the list is empty; a static, single
// instance or hook of this folder gets its entry here.
void RegisterSkillsResets(Engine::ProcessResets&) {}
