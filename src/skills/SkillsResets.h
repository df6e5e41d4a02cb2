#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the skill scripts' process-wide state in the process's reset list.
void RegisterSkillsResets(Engine::ProcessResets& resets);
