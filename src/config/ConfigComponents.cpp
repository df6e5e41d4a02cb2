/*
 * Ties configuration types to the names their registries know them by: GameConfig as a component,
 * the two data classes under their own kClassName constants.
 */
#include "config/ConfigComponents.h"

#include "config/FreeChestDropData.h"
#include "config/GameConfig.h"
#include "config/HeroesCardsAmount.h"
#include "core/GameDataManager.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterConfigComponents(Engine::ComponentRegistry& registry) {
  registry.Register<GameConfig>("GameConfig");
}

void RegisterConfigDataClasses() {
  Vantiry::Game::GameDataManager::RegisterClass<HeroesCardsAmount>(HeroesCardsAmount::kClassName);
  Vantiry::Game::GameDataManager::RegisterClass<FreeChestDropData>(FreeChestDropData::kClassName);
}
