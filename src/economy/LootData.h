#pragma once

#include <stdexcept>
#include <string>

#include "core/GameDataManager.h"
#include "platform/base/Log.h"

namespace Loot {

// Names the five loot assets to the data registry, so "GameData" files can name them; before
// the registry loads (the game's registration does it, and every Find).
void RegisterLootData();

// The loaded asset of class T, or null with one error line naming what is missing.
template <typename T>
T* Find() {
  RegisterLootData();
  try {
    return &Vantiry::Game::GameDataManager::GetDataBase<T>();
  } catch (const std::out_of_range& error) {
    Engine::Debug::LogError(error.what(), "Loot");
    return nullptr;
  }
}

}  // namespace Loot
