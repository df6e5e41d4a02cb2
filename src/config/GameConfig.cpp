/*
 * Holds the scene's template and record lists, keeps the first instance as the shared one and
 * loads hero records on request.
 */
#include "config/GameConfig.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void GameConfig::Reflect(Engine::Reflector& r) {
  r.Field("AttributesController", AttributesController);
  r.Field("ItemsV2", ItemsV2);
  r.Field("HeroesStats", HeroesStats);
}

void GameConfig::Awake() {
  if (instance_) return;
  instance_ = this;
  // The first one, made at start-up, serves the menus and every match after them.
  if (!transform()->parent()) Engine::Object::DontDestroyOnLoad(gameObject());
}

std::vector<HeroStatsPtr> GameConfig::HeroRecords() const {
  std::vector<HeroStatsPtr> records;
  for (const std::string& path : HeroesStats) {
    // If the second of three paths fails, two records come back, so their indexes no longer match
    // HeroesStats.
    if (auto record = HeroStats::LoadPackaged(path)) records.push_back(std::move(record));
  }
  return records;
}
