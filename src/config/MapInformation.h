#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/ArenaInfoLoader.h"
#include "config/MapsAttributesController.h"
#include "config/SbyteTable.h"
#include "platform/base/Hook.h"
#include "platform/engine/Routine.h"

// The economy: the loot table's check of a drop-list text. Without it every reward text is kept
// as written.
struct StageLootServices {
  Engine::Hook<bool(const std::string& drops, const std::string& separator)> checkDrops{};
};

// The game's stage tables: campaign stages (with the tutorial and the special stages) from the
// stage file, and the arenas from the arena file.
class MapInformation {
 public:
  using StagePtr = std::shared_ptr<MapsAttributesController>;
  using ArenaPtr = std::shared_ptr<ArenaInfoLoader>;

  inline static SbyteTable<ArenaPtr> arenas;
  inline static SbyteTable<ArenaPtr> skillzArenas;
  inline static SbyteTable<StagePtr> campaining;

  static constexpr const char* kStagesPath = "Stages/Stages";
  static constexpr const char* kStagesStagingPath = "Stages/StagesStaging";
  static constexpr const char* kStagesPremiumPath = "Stages/Stages_Premium";

  // Packaged text by resource path, empty when missing. Defaults to the engine's resources.
  using PackagedText = std::function<std::optional<std::string>(const std::string& path)>;
  inline static PackagedText packagedText;
  static void Install(StageLootServices services) { loot_ = std::move(services); }
  static const StageLootServices& loot() { return loot_; }
  static void ClearServices() { loot_ = {}; }
  // Whether "Skills/" + name is a packaged skill template. Defaults to the resources folder.
  inline static std::function<bool(const std::string& name)> skillTemplateExists;

  // Rebuilds `campaining` from the remote stage file ("stages3060"; empty when the remote
  // backend is not ready) or the packaged one. False when the loader stopped on an error; the
  // stages read before it stay.
  static bool LoadStages(bool staging, std::string_view remoteText = {});
  // The same, as a routine for the start-up sequence: it waits a frame between its steps so the
  // splash screen keeps drawing. The outcome is left in lastLoadSucceeded.
  static Engine::Routine LoadStagesRoutine(bool staging, std::string remoteText);
  inline static bool lastLoadSucceeded = false;

  static int unlockedCampainingLevels();
  static int unlockedArenaLevels();
  static int unlockedLevels();

  static std::optional<std::string> LoadPackagedText(const std::string& path);
  static bool SkillTemplateExists(const std::string& name);

 private:
  static inline StageLootServices loot_;
};
