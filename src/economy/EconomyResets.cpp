#include "economy/EconomyResets.h"

#include "economy/ChestUI.h"

void RegisterEconomyResets(Engine::ProcessResets& resets) { resets.Register("Economy.ChestUI", &ChestUI::ClearStatics); }
