#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {
struct TextAsset;
}  // namespace Engine

// The limited-time events of the menu scene, read once from the event file. Each event has a UTC
// window, a picture, texts per language, featured heroes and reward tiers with badge targets.
class NGEvents : public Engine::Behaviour {
 public:
  struct RequiredHero {
    int heroId = 0;
    int level = 0;
  };
  struct Reward {
    int itemId = 0;
    int amount = 0;
  };
  struct Tier {
    int tier = 0;
    int targetPoints = 0;
    std::vector<Reward> rewards;
  };
  // One text per language key ("EnUS", "PtBR", …): the title and the description joined by "|".
  struct Localization {
    std::vector<std::pair<std::string, std::string>> texts;
    std::string Get(std::string_view key) const;
  };
  struct Event {
    std::string eventId;
    std::string startDate, endDate;  // ISO 8601, UTC
    int timeDuration = 0;
    int order = 0;
    std::string placement, eventStage;
    int afterStage = 0;
    int dailyMatchesLimit = 0;
    std::string image;
    std::vector<RequiredHero> requiredHeroes;
    std::vector<Tier> tiers;
    std::vector<Localization> localization;

    // The first localization entry's text in the current language, the "PtBR" one when that is
    // empty; split at the first "|".
    std::string Text() const;
    std::string Title() const;
    std::string Description() const;
  };
  struct EventList {
    std::vector<Event> events;
  };

  static constexpr const char* kLogContext = "NGEvents";

  // The file's events; a malformed file or entry is logged with `source` and gives no events.
  static EventList Parse(const std::string& text, const std::string& source);
  // "EnUS" for the current language.
  static std::string LanguageKey();

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  // The events screen's back button: the hub's normal screen again.
  void BackFromEvents();
  // Parsed on first use, so a tab panel starting before this component still finds the file.
  const EventList& events();

  EventList MyEventList;
  std::shared_ptr<const Engine::TextAsset> textJson;

 private:
  void Load();
  bool loaded_ = false;
};
