#pragma once

#include <string>
#include <vector>

#include "config/HeroStats.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TemplateRef.h"

// The scene's lists of hero unit templates, item templates and hero records. The first one
// created is the Instance.
class GameConfig : public Engine::Behaviour {
 public:
  std::vector<Engine::TemplateRef> AttributesController;  // "Heroes/01Orc", ...
  std::vector<Engine::TemplateRef> ItemsV2;
  std::vector<std::string> HeroesStats;  // record paths, "HeroesStats/01OrcStats", ...

  static GameConfig* Instance() { return instance_.get(); }
  static void SetInstance(GameConfig* config) { instance_ = config; }

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  // The records of HeroesStats in order; records that fail to load are left out.
  std::vector<HeroStatsPtr> HeroRecords() const;

 private:
  inline static Engine::Ref<GameConfig> instance_;
};
