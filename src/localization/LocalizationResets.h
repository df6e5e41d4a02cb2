#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the localization's process-wide state in the process's reset list: the text store, the
// chosen language, the loader's hooks, the about text's sources and the contact addresses (read
// again from the content folder on first use).
void RegisterLocalizationResets(Engine::ProcessResets& resets);
