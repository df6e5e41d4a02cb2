/*
 * Fills the shared table MapInformation::arenas from remote or packaged XML, finds arenas in it by
 * loot tag and converts an arena into the stage record used for a match. LoadArenas clears the
 * table and then chooses the source, and AddArenas does the parsing and inserting for both
 * sources. Lookups see only what the latest load left in the table, so a load has to come first.
 */
#include "config/ArenaInfoLoader.h"

#include <stdexcept>

#include "config/Arenas.h"
#include "config/MapInformation.h"
#include "config/StaticDataReports.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kSource = "Arenas";

// Adds every arena of the text in file order; throws on a text that does not deserialise or an id
// already in the table.
void AddArenas(const std::string& text) {
  // A throw part-way leaves the arenas added so far in the table; a caller that wants to try
  // another source must clear it first.
  const std::unique_ptr<Arenas> file = Arenas::FromXML(text);
  if (!file) throw std::runtime_error("the root element is not ARENAS_DATA");
  for (const ArenaInfoLoader& arena : file->arenas) {
    // Each arena is copied into its own shared object because the parsed file is destroyed when
    // this function returns.
    if (!MapInformation::arenas.Add(arena.id, std::make_shared<ArenaInfoLoader>(arena)))
      throw std::runtime_error("arena id " + std::to_string(arena.id) + " appears twice");
  }
}

void ReportMissingPackaged() {
  StaticDataReports::Event("arenasConfigFileFailedToLoad", kSource);
  StaticDataReports::Critical("Arenas file failed to load: missing Arenas.xml", kSource);
}

// The staging flag only changes the log wording; the caller picks the matching path.
bool LoadPackaged(const char* path, bool staging) {
  const auto text = MapInformation::LoadPackagedText(path);
  if (!text || text->empty()) {
    ReportMissingPackaged();
    return false;
  }
  Engine::Debug::Log(std::string(staging ? "Loading STAGING ARENAS " : "Loading ") + path + " (" +
                         std::to_string(text->size()) + " bytes)",
                     kSource);
  try {
    AddArenas(*text);
    return true;
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string(path) + ": " + e.what(), kSource);
    return false;
  }
}

}  // namespace

bool ArenaInfoLoader::LoadArenas(bool staging, std::string_view remoteText) {
  // Cleared before a source is chosen, so arenas from an earlier load do not survive a failed one.
  MapInformation::arenas.clear();
  // Staging ignores the remote text and does not fall back to the regular packaged file.
  if (staging) return LoadPackaged(kArenasStagingPath, true);
  if (remoteText.empty()) return LoadPackaged(kArenasPath, false);
  try {
    AddArenas(std::string(remoteText));
    Engine::Debug::Log("Loaded arenas from arenas3060 (" + std::to_string(remoteText.size()) + " bytes)",
                       kSource);
    return true;
  } catch (const std::exception& e) {
    StaticDataReports::Event("remoteConfigArenasXMLFailedToLoad", kSource);
    StaticDataReports::Critical(std::string("Loading Arenas XML from firebase failed: ") + e.what(), kSource);
  }
  // The fallback starts from an empty table so no remote arena is mixed with packaged ones.
  MapInformation::arenas.clear();
  // The packaged load decides the result, so true can also mean that the remote text failed and
  // the packaged file replaced it.
  return LoadPackaged(kArenasPath, false);
}

// Loads nothing; the table is simply empty afterwards.
void ArenaInfoLoader::LoadSkillzArenas() { MapInformation::skillzArenas.clear(); }

const ArenaInfoLoader* ArenaInfoLoader::GetArena(Loot::LootTag tag) {
  for (const auto& [key, arena] : MapInformation::arenas) {
    // Null entries are skipped. The returned pointer is owned by the table, so it must not be kept
    // across another LoadArenas, which clears the table.
    if (arena && arena->lootTag == tag) return arena.get();
  }
  return nullptr;
}

std::string ArenaInfoLoader::localizedName() const {
  const auto& names = Strings::ARENA_NAMES;
  // A store that is not loaded and an id without a name end in the same logged error and empty
  // result.
  if (names) {
    if (const auto it = names->find(id); it != names->end()) return it->second.str();
  }
  Engine::Debug::LogError("no arena name for arena " + std::to_string(id), kSource);
  return {};
}

uint8_t ArenaInfoLoader::lanesCount() const { return MapsAttributesController::LanesOf(mapInfo.sceneName); }

uint8_t ArenaInfoLoader::towersCount() const {
  const uint8_t lanes = lanesCount();
  // With all towers there are two per lane, so three lanes give 6; any other setting gives one per
  // lane, here 3. The cast is needed because the product is an int.
  return mapInfo.towersAmount == MapInfoLoader::TowersAmount::all ? static_cast<uint8_t>(2 * lanes) : lanes;
}

MapsAttributesController ArenaInfoLoader::ToStage() const {
  MapsAttributesController stage;
  stage.isArenaMatch = true;
  stage.victoryBonus = victoryBonus;
  stage.stageName = localizedName();
  stage.unityMap = mapInfo.sceneName;
  stage.matchTime = time;
  stage.id = id;
  stage.illumination = mapInfo.illumination;
  stage.weather = mapInfo.weather;
  stage.towersAmount = mapInfo.towersAmount;
  // The source objective becomes timedSource in the stage; other objectives pass through
  // unchanged.
  stage.primaryObjective = objective == MapInfoLoader::PrimaryObjective::source
                               ? MapInfoLoader::PrimaryObjective::timedSource
                               : objective;
  for (size_t i = 0; i < secondaryObjectives.size(); ++i) {
    const SecondaryObjectiveArena& entry = secondaryObjectives[i];
    if (entry.objective == MapInfoLoader::SecondaryObjective::none) continue;
    // The slot follows the position in the list, not the number of entries used: if the first is
    // none and the second is real, slot 2 is filled and slot 1 is not set here.
    stage.SetSecondaryObjective(i == 0 ? 1 : 2, entry.objective, entry.quantity, entry.hero);
  }
  constexpr int8_t kPrematchArena = -2;
  for (int i = 0; i < mapInfo.heroesPerTeam; ++i) {
    // Arena -2 gets a named opponent with lowered attributes, while other arenas get "random" with
    // default ones. Each hero receives its own bonus object, so changing one does not affect the
    // others.
    const bool fixedOpponent = id == kPrematchArena;
    auto bonus = fixedOpponent
                     ? std::make_shared<HeroConfig::HERO_ATTRIBUTES>(-200.f, -20.f, -20.f, 0.f, 0.f, 0.f)
                     : std::make_shared<HeroConfig::HERO_ATTRIBUTES>();
    stage.enemyHeroes->push_back(
        std::make_shared<HeroConfig>(fixedOpponent ? "09GhostEmperor" : "random", 0, 0, bonus, std::nullopt));
  }
  stage.sourceLevel = alliesLevels.source;
  stage.towerLevel = alliesLevels.towers;
  stage.minionLevel = alliesLevels.minions;
  stage.enemySourceLevel = enemiesLevels.source;
  stage.enemyTowerLevel = enemiesLevels.towers;
  stage.enemyMinionLevel = enemiesLevels.minions;
  return stage;
}
