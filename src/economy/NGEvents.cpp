/*
 * Turns the event file's JSON text into event structs and picks the text that suits the player's
 * language. Parse hands the root object to ReadArray, which calls one small reader per nested
 * level: event, then hero, tier, reward and localization. The readers catch nothing themselves, so
 * a value of the wrong kind anywhere unwinds to Parse, which drops the whole list. Load runs that
 * once per component, whichever of Start and events() comes first.
 */
#include "economy/NGEvents.h"

#include <cctype>

#include "economy/NGEventsHooks.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kFallbackLanguage = "PtBR";

// A missing key leaves the default; a key of another kind is an error of the file.
template <typename T>
void Read(const Engine::Json& object, const char* key, T& out) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return;
  // A string where an int is wanted, such as "targetPoints": "ten", throws here and costs the file
  // all its events, not just this entry.
  out = found->get<T>();
}

// Appends to `out` one entry at a time, so an exception midway leaves the earlier entries in it.
// An absent or null key adds nothing; a value that is not an array throws from get_ref.
template <typename T, typename ReadOne>
void ReadArray(const Engine::Json& object, const char* key, std::vector<T>& out, ReadOne readOne) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return;
  for (const Engine::Json& entry : found->get_ref<const Engine::Json::array_t&>()) out.push_back(readOne(entry));
}

NGEvents::Reward ReadReward(const Engine::Json& json) {
  NGEvents::Reward reward;
  Read(json, "itemId", reward.itemId);
  Read(json, "amount", reward.amount);
  return reward;
}

NGEvents::Tier ReadTier(const Engine::Json& json) {
  NGEvents::Tier tier;
  Read(json, "tier", tier.tier);
  Read(json, "targetPoints", tier.targetPoints);
  ReadArray(json, "rewards", tier.rewards, ReadReward);
  return tier;
}

NGEvents::RequiredHero ReadHero(const Engine::Json& json) {
  NGEvents::RequiredHero hero;
  Read(json, "heroId", hero.heroId);
  Read(json, "level", hero.level);
  return hero;
}

NGEvents::Localization ReadLocalization(const Engine::Json& json) {
  NGEvents::Localization texts;
  for (const auto& [key, value] : json.items()) {
    // Values that are not strings are skipped instead of thrown on, so one odd entry here does not
    // cost the file its events.
    if (value.is_string()) texts.texts.emplace_back(key, value.get<std::string>());
  }
  return texts;
}

NGEvents::Event ReadEvent(const Engine::Json& json) {
  NGEvents::Event event;
  Read(json, "eventId", event.eventId);
  Read(json, "startDate", event.startDate);
  Read(json, "endDate", event.endDate);
  Read(json, "timeDuration", event.timeDuration);
  Read(json, "order", event.order);
  Read(json, "placement", event.placement);
  Read(json, "eventStage", event.eventStage);
  Read(json, "afterStage", event.afterStage);
  Read(json, "dailyMatchesLimit", event.dailyMatchesLimit);
  Read(json, "image", event.image);
  ReadArray(json, "requiredHeroes", event.requiredHeroes, ReadHero);
  ReadArray(json, "tiers", event.tiers, ReadTier);
  ReadArray(json, "localization", event.localization, ReadLocalization);
  return event;
}

}  // namespace

// The first matching key wins. An unknown key and a stored empty text both give an empty string,
// which Text() treats alike.
std::string NGEvents::Localization::Get(std::string_view key) const {
  for (const auto& [language, text] : texts) {
    if (language == key) return text;
  }
  return {};
}

std::string NGEvents::Event::Text() const {
  if (localization.empty()) return {};
  const std::string text = localization.front().Get(LanguageKey());
  return text.empty() ? localization.front().Get(kFallbackLanguage) : text;
}

// Without a bar, find gives npos and substr returns the whole text, so a text with no description
// is all title.
std::string NGEvents::Event::Title() const {
  const std::string text = Text();
  return text.substr(0, text.find('|'));
}

// Just the first bar splits: "Cup|Win|Play" gives the title "Cup" and the description "Win|Play".
std::string NGEvents::Event::Description() const {
  const std::string text = Text();
  const size_t bar = text.find('|');
  return bar == std::string::npos ? std::string() : text.substr(bar + 1);
}

std::string NGEvents::LanguageKey() {
  // "pt-BR" -> "PtBR".
  const std::string_view culture = InfoOf(LanguageLoader::language()).cultureCode;
  std::string key;
  for (const char c : culture) {
    if (c == '-') continue;
    // Only the first kept character is raised; the rest keep their case, so the key's capital "BR"
    // comes from the culture code itself.
    key += key.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  return key;
}

NGEvents::EventList NGEvents::Parse(const std::string& text, const std::string& source) {
  EventList list;
  const Engine::Json json = Engine::ParseJson(text, source);
  if (json.is_discarded() || !json.is_object()) {
    Engine::Debug::LogError("event file " + source + " is not a JSON object: no events", kLogContext);
    return list;
  }
  try {
    ReadArray(json, "events", list.events, ReadEvent);
  } catch (const Engine::Json::exception& e) {
    Engine::Debug::LogError("event file " + source + ": " + e.what() + ": no events", kLogContext);
    // Events read before the bad one are already in the list; clearing them makes the result all
    // or nothing.
    list.events.clear();
  }
  return list;
}

void NGEvents::Reflect(Engine::Reflector& r) { r.Field("textJson", textJson); }

void NGEvents::Start() { Load(); }

const NGEvents::EventList& NGEvents::events() {
  Load();
  return MyEventList;
}

void NGEvents::Load() {
  if (loaded_) return;
  // Set before parsing, so a missing or broken file is logged once and not tried again. It also
  // means the list is not reassigned here later, which keeps references from events() usable.
  loaded_ = true;
  Engine::Debug::Log("EVENTS START", kLogContext);
  if (textJson) {
    MyEventList = Parse(textJson->text, textJson->path);
  } else {
    Engine::Debug::LogError("no event file set: no events", kLogContext);
  }
  Engine::Debug::Log("EVENTS LENGTH: " + std::to_string(MyEventList.events.size()), kLogContext);
}

void NGEvents::BackFromEvents() { NGEventsHooks::menus().backFromEvents(); }
