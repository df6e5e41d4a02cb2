/*
 * Turns game moments such as a tutorial step, a hero used or a level played into increments of
 * configured event ids. The ids are looked up by name in ServicesSettings on first use and cached
 * in one Tables object until Reset. The specific functions choose an id and hand it to
 * IncrementEvent, which alone decides whether it reaches PlayGameServices. The tutorial, hero and
 * new-user functions also report to AnalyticsController, outside that decision.
 */
#include "services/PlayEvents.h"

#include <cstdlib>
#include <memory>

#include "core/DebugU.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/PlayGameServices.h"
#include "services/ServicesHooks.h"
#include "services/ServicesSettings.h"

namespace {

constexpr int kOwnLevelEvents = 20;
// Tied to the shared events listed in Build: stage 39 maps to entry 20 + 19 / 5 = 23, the last of
// 24. Raising it without adding events would index past the table.
constexpr int kLastSharedLevel = 39;

// The position is the step index, so step 0 is the name numbered 01. Reordering the names would
// count steps under the wrong event.
const char* const kTutorialNames[PlayEvents::kTutorialSteps] = {
    "event_tutorial_01_welcome",          "event_tutorial_02_source_lesson",    "event_tutorial_03_walking_lesson",
    "event_tutorial_04_level_up_lesson",  "event_tutorial_05_target_skill_lesson", "event_tutorial_06_cooldown_lesson",
    "event_tutorial_07_color_lesson",     "event_tutorial_08_base_lesson",      "event_tutorial_09_item_lesson",
    "event_tutorial_10_destroy_enemy_nexus", "event_tutorial_11_map_interface", "event_tutorial_12_heroes_interface",
    "event_tutorial_13_items_interface"};

// The left side is the lookup key and must equal the caller's name exactly: "Mind-Eater" is found,
// "Mindeater" is not.
const std::pair<const char*, const char*> kHeroNames[] = {
    {"Ravager", "event_use_hero_ravager"},
    {"Crusader", "event_use_hero_crusader"},
    {"Soultaker", "event_use_hero_soultaker"},
    {"Sand Queen", "event_use_hero_sand_queen"},
    {"Mind-Eater", "event_use_hero_mindeater"},
    {"Sunbird", "event_use_hero_sunbird"},
    {"Pill Bug", "event_use_hero_pill_bug"},
    {"Red Storm", "event_use_hero_red_storm"},
    {"Ghost Emperor", "event_use_hero_ghost_emperor"},
    {"Shade Countess", "event_use_hero_shade_countess"},
    {"Eletric Demon", "event_use_hero_electric_demon"}};

struct Tables {
  std::vector<std::string> tutorial;
  std::map<std::string, std::string> heroes;
  std::vector<std::string> levels;
  std::string goldSource, goldSink, crystalSource, crystalSink, newUser;
};

// Null until the first lookup and again after Reset, which is how Get knows that it must build.
std::unique_ptr<Tables>& Loaded() {
  static std::unique_ptr<Tables> tables;
  return tables;
}

Tables Build() {
  using Ids = ServicesSettings;
  Tables tables;
  for (const char* name : kTutorialNames) tables.tutorial.push_back(Ids::Id(name));
  for (const auto& [hero, name] : kHeroNames) tables.heroes[hero] = Ids::Id(name);
  for (int stage = 0; stage < kOwnLevelEvents; ++stage)
    tables.levels.push_back(Ids::Id("event_level_" + AnalyticsController::TwoDigits(stage) + "_play"));
  // These follow the twenty single stages, so they take entries 20 to 23. Their order must match
  // the division in IncrementLevelPlayEvent.
  for (const char* shared : {"event_level_2024_play", "event_level_2529_play", "event_level_3034_play",
                             "event_level_3539_play"})
    tables.levels.push_back(Ids::Id(shared));
  tables.goldSource = Ids::Id("event_gold_source");
  tables.goldSink = Ids::Id("event_gold_sink");
  tables.crystalSource = Ids::Id("event_crystal_source");
  tables.crystalSink = Ids::Id("event_crystal_sink");
  tables.newUser = Ids::Id("event_new_user");
  return tables;
}

const Tables& Get() {
  if (!Loaded()) Loaded() = std::make_unique<Tables>(Build());
  return *Loaded();
}

void DebugWarning(const char* text) {
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::LogWarning(text);
}

}  // namespace

// These accessors return references into the cached tables, which stay valid only until Reset.
const std::vector<std::string>& PlayEvents::eventTutorialSteps() { return Get().tutorial; }
const std::map<std::string, std::string>& PlayEvents::eventHeroesUse() { return Get().heroes; }
const std::vector<std::string>& PlayEvents::eventLevelPlay() { return Get().levels; }
const std::string& PlayEvents::eventGoldSource() { return Get().goldSource; }
const std::string& PlayEvents::eventGoldSink() { return Get().goldSink; }
const std::string& PlayEvents::eventCrystalSource() { return Get().crystalSource; }
const std::string& PlayEvents::eventCrystalSink() { return Get().crystalSink; }
const std::string& PlayEvents::eventNewUser() { return Get().newUser; }

void PlayEvents::IncrementEvent(const std::string& id, int value) {
  if (!ServicesHooks::config().usePlayEvents() || !PlayGameServices::isSignedIn()) return;
  // The forward casts to unsigned, where -3 would become a huge count; the absolute value makes it
  // count 3.
  PlayGameServices::incrementEvent(id, std::abs(value));
}

void PlayEvents::IncrementTutorialEvent(int index) {
  AnalyticsController::SendTutorialStep(index);
  // The analytics call above gets any index, even -1 or 13. The range test guards the table access
  // and the counter.
  if (index >= 0 && index < kTutorialSteps) IncrementEvent(eventTutorialSteps()[index]);
  else DebugWarning("PlayEvents Tutorial Event out of Range;");
}

void PlayEvents::IncrementHeroUseEvent(const std::string& name) {
  // An unknown name returns before both the counter and the analytics report. For a known one,
  // analytics is told even if IncrementEvent drops the count.
  const auto found = eventHeroesUse().find(name);
  if (found == eventHeroesUse().end()) return;
  IncrementEvent(found->second);
  AnalyticsController::SendHeroPlayed(name);
}

void PlayEvents::IncrementLevelPlayEvent(int index) {
  if (index < 0) return;
  if (index > kLastSharedLevel) return DebugWarning("PlayEvents Level Play Event index out of range;");
  // Whole-number division groups the later stages by five: stage 27 gives 20 + 7 / 5 = 21, the
  // event for 25 to 29. Stage 12 is simply entry 12.
  const int entry = index < kOwnLevelEvents ? index : kOwnLevelEvents + (index - kOwnLevelEvents) / 5;
  IncrementEvent(eventLevelPlay()[entry]);
}

void PlayEvents::IncrementNewUserEvent() {
  // A key never written reads as 0, which marks a new installation; any other value ends the call.
  if (Engine::PlayerPrefs::GetInt(kNewUserKey) != 0) return;
  IncrementEvent(eventNewUser());
  AnalyticsController::SendNewUser();
  Engine::PlayerPrefs::SetInt(kNewUserKey, 1);
  // Saved at once, so a sudden exit does not make the next run report a new user again.
  Engine::PlayerPrefs::Save();
}

void PlayEvents::Reset() { Loaded().reset(); }
