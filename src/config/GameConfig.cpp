#include "config/GameConfig.h"

#include "platform/engine/Reflector.h"

void GameConfig::Reflect(Engine::Reflector& r) {
  r.Field("AttributesController", AttributesController);
  r.Field("ItemsV2", ItemsV2);
  r.Field("HeroesStats", HeroesStats);
}

void GameConfig::Awake() {
  if (!instance_) instance_ = this;
}

std::vector<HeroStatsPtr> GameConfig::HeroRecords() const {
  std::vector<HeroStatsPtr> records;
  for (const std::string& path : HeroesStats) {
    if (auto record = HeroStats::LoadPackaged(path)) records.push_back(std::move(record));
  }
  return records;
}
