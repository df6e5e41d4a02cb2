#include "economy/EconomyResets.h"

#include "economy/ChestUI.h"
#include "economy/LootHooks.h"

void RegisterEconomyResets(Engine::ProcessResets& resets) {
  resets.Register("Economy.ChestUI", &ChestUI::ClearStatics).Register("Economy.LootHooks", &Loot::LootHooks::Clear);
}
