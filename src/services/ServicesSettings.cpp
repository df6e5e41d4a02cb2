/*
 * Reads the services' settings from a JSON file and turns names into configured ids. Load starts
 * from the defaults and overwrites only fields that pass their checks, logging each problem it
 * meets. The result is cached in one process-wide object that current() fills on first use and
 * Forget drops; Id searches it after EntryOf has translated save keys.
 */
#include "services/ServicesSettings.h"

#include <fstream>
#include <memory>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogContext = "ServicesSettings";

std::unique_ptr<ServicesSettings>& Current() {
  static std::unique_ptr<ServicesSettings> settings;
  return settings;
}

void Bad(const std::string& path, const std::string& field, const char* reason) {
  Engine::Debug::LogError("settings file " + path + ": \"" + field + "\" " + reason, kLogContext);
}

void ReadText(const Engine::Json& json, const char* field, const std::string& path, std::string& into) {
  const auto found = json.find(field);
  // An absent field is normal and goes unlogged; one of the wrong type is logged and the default
  // stays.
  if (found == json.end()) return;
  if (found->is_string()) into = found->get<std::string>();
  else Bad(path, field, "is not a text");
}

void ReadIds(const Engine::Json& json, const char* field, const std::string& path,
             std::map<std::string, std::string>& into) {
  const auto found = json.find(field);
  if (found == json.end()) return;
  if (!found->is_object()) return Bad(path, field, "is not an object of ids");
  for (const auto& [name, id] : found->items()) {
    // A bad entry is skipped and the others are kept. An empty id is refused as well, so Id later
    // falls back to the name instead of returning empty text.
    if (id.is_string() && !id.get<std::string>().empty()) into[name] = id.get<std::string>();
    else Bad(path, std::string(field) + "." + name, "is not a text id");
  }
}

}  // namespace

ServicesSettings ServicesSettings::Load(const std::string& contentDir) {
  ServicesSettings settings;
  const std::string path = contentDir + "/" + kFile;
  std::ifstream in(path);
  if (!in) {
    Engine::Debug::LogError("settings file " + path + " is missing", kLogContext);
    return settings;
  }
  const Engine::Json json = Engine::ParseJson(in, path);
  // The readers below look fields up by key, so an array or a bare value is turned away here along
  // with text that does not parse.
  if (json.is_discarded() || !json.is_object()) {
    Engine::Debug::LogError("settings file " + path + " is not a JSON object", kLogContext);
    return settings;
  }
  ReadText(json, "adKey", path, settings.adKey);
  if (const auto found = json.find("noFill"); found != json.end()) {
    if (found->is_boolean()) settings.noFill = found->get<bool>();
    else Bad(path, "noFill", "is not true or false");
  }
  if (const auto found = json.find("videoSeconds"); found != json.end()) {
    // The range is checked as a double before the value is narrowed to float. 600 is accepted; 0,
    // -1 and 601 are logged and leave 5 seconds.
    if (found->is_number() && found->get<double>() > 0 && found->get<double>() <= 600)
      settings.videoSeconds = found->get<float>();
    else Bad(path, "videoSeconds", "is not a number of seconds above 0 and at most 600");
  }
  ReadText(json, "issueFormAddress", path, settings.issueFormAddress);
  ReadText(json, "issueFormFieldId", path, settings.issueFormFieldId);
  ReadIds(json, "achievements", path, settings.achievements);
  ReadIds(json, "leaderboards", path, settings.leaderboards);
  ReadIds(json, "events", path, settings.events);
  return settings;
}

ServicesSettings& ServicesSettings::current() {
  // Defaults from a missing file are cached too, so a file added later is not read until Forget.
  // References returned earlier dangle after Forget.
  if (!Current()) Current() = std::make_unique<ServicesSettings>(Load(Engine::Application::contentPath()));
  return *Current();
}

std::string ServicesSettings::EntryOf(const std::string& name) {
  // The hero records and the first match report their achievements by the save key that marks
  // them done; each stands for one entry of the table.
  static const std::map<std::string, std::string, std::less<>> kBySaveKey = {
      {"achievement_tutorial", "achievement_apprentice"},
      {"achievement_unlock_sunbird", "achievement_the_primal_flame"},
      {"achievement_unlock_redstorm", "achievement_the_barbarian_queen"},
      {"achievement_unlock_pillbug", "achievement_the_master_engineer"},
      {"achievement_unlock_ghostemperor", "achievement_the_great_leader"},
      {"achievement_unlock_shadecountess", "achievement_the_corrupt_countess"},
  };
  // achievement_tutorial gives achievement_apprentice; a name without a row, such as
  // achievement_first_blood, comes back unchanged.
  const auto found = kBySaveKey.find(name);
  return found == kBySaveKey.end() ? name : found->second;
}

std::string ServicesSettings::Id(const std::string& requested) {
  const std::string name = EntryOf(requested);
  const ServicesSettings& settings = current();
  // Achievements are searched first, then leaderboards, then events, so a name present in two
  // tables gets the earlier id.
  for (const auto* table : {&settings.achievements, &settings.leaderboards, &settings.events})
    if (const auto found = table->find(name); found != table->end()) return found->second;
  // The name is already translated here: achievement_tutorial with no id returns
  // achievement_apprentice, not the requested key.
  Engine::Debug::LogWarning("no game-service id configured for " + name + "; the name stands for it", kLogContext);
  return name;
}

void ServicesSettings::Forget() { Current().reset(); }
