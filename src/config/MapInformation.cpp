/*
 * Fills the campaign stage table from one XML document and counts the stages and arenas whose main
 * objective is saved as done. A load clears the table, picks a text by build and arguments, parses
 * it, records the version and hands the root's children in order to StageFileReader. LoadStages
 * does this in one call, while LoadStagesRoutine spreads the same helpers over frames, and both
 * report through lastLoadSucceeded. The counts read the live profile at each call, so they are 0
 * while none exists.
 */
#include "config/MapInformation.h"

#include <filesystem>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/StageFileReader.h"
#include "config/StaticDataReports.h"
#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

namespace {

constexpr const char* kSource = "Stages";

using Engine::XmlDocument;
using Engine::XmlParseError;

// A packaged stage file, parsed; the reports of a missing file are the caller's.
std::optional<XmlDocument> ParsePackaged(const std::string& path, bool& missing) {
  // An empty result has two causes, and `missing` tells them apart: a file that is absent sets it,
  // while a file that is present but malformed leaves it false and has its parse error logged
  // here.
  const auto text = MapInformation::LoadPackagedText(path);
  missing = !text;
  if (!text) return std::nullopt;
  Engine::Debug::Log("Loading " + path + " (" + std::to_string(text->size()) + " bytes)", kSource);
  XmlParseError error;
  auto document = XmlDocument::Parse(*text, error);
  if (!document) Engine::Debug::LogError(path + " does not parse " + error.ToString(), kSource);
  return document;
}

std::optional<XmlDocument> LoadPackagedStages(bool staging) {
  bool missing = false;
  auto document =
      ParsePackaged(staging ? MapInformation::kStagesStagingPath : MapInformation::kStagesPath, missing);
  if (missing) {
    StaticDataReports::Event("stagesConfigFileFailedToLoad", kSource);
    StaticDataReports::Critical("Stages file failed to load: missing Stages.xml", kSource);
  }
  return document;
}

std::optional<XmlDocument> ChooseDocument(bool staging, std::string_view remoteText) {
  // A premium build uses its own file alone: `staging` and the remote text are ignored, and there
  // is no fallback to another stage file.
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) {
    bool missing = false;
    auto document = ParsePackaged(MapInformation::kStagesPremiumPath, missing);
    if (missing) {
      StaticDataReports::Event("stagesConfigFileFailedToLoad", kSource);
      StaticDataReports::Critical("Premium Stages file failed to load: missing Stages_Premium.xml", kSource);
    }
    return document;
  }
  // Staging outranks the remote text, so a call with both still loads the staging file.
  if (staging || remoteText.empty()) return LoadPackagedStages(staging);
  XmlParseError error;
  auto document = XmlDocument::Parse(remoteText, error);
  if (document) {
    Engine::Debug::Log("Loading stages from stages3060 (" + std::to_string(remoteText.size()) + " bytes)",
                       kSource);
    return document;
  }
  // Remote text that does not parse is reported but does not end the load. The regular packaged
  // file takes its place; `staging` is known to be false by this point.
  StaticDataReports::Event("remoteConfigStagesXMLFailedToLoad", kSource);
  StaticDataReports::Critical("Loading Campaining XML from firebase failed: " + error.ToString(), kSource);
  return LoadPackagedStages(false);
}

int CountCompleted(const SbyteTable<MapInformation::StagePtr>& table) {
  const Profile* profile = Profile::instance();
  if (!profile) return 0;
  int count = 0;
  for (const auto& [key, stage] : table) {
    // Null entries and negative ids are skipped before a save key is built, and only a stored
    // value of exactly 1 counts as done.
    if (stage && stage->id >= 0 &&
        profile->RestoreInt(SaveKey::StageKey(stage->id, SaveKey::MAP_MAIN_OBJECTIVE)) == 1)
      ++count;
  }
  return count;
}

}  // namespace

std::optional<std::string> MapInformation::LoadPackagedText(const std::string& path) {
  // An installed function replaces the engine's resources completely: when it finds nothing, that
  // answer is final.
  if (packagedText) return packagedText(path);
  const auto asset = Engine::Resources::LoadText(path);
  if (!asset) return std::nullopt;
  return asset->text;
}

bool MapInformation::SkillTemplateExists(const std::string& name) {
  // The name becomes part of a file path, so separators, "..", and embedded null characters are
  // refused first, for the installed check as well. "Fire/Ice" gives false without any lookup.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos || name.find('\0') != std::string::npos) {
    return false;
  }
  if (skillTemplateExists) return skillTemplateExists(name);
  // With an error code passed in, a failed file query gives false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(Engine::Resources::resourcesPath() + "/Skills/" + name + ".json",
                                          error);
}

namespace {

// Chooses and parses the stage document and reads its version; false when the table is to stay
// empty. `root` is null when the document holds no stage element first.
bool PrepareStages(bool staging, std::string_view remoteText, std::optional<XmlDocument>& document,
                   Engine::XmlNode& root) {
  // Clearing comes before the choice of document, so a load that finds no usable file leaves an
  // empty table and not the previous one.
  MapInformation::campaining.clear();
  document = ChooseDocument(staging, remoteText);
  if (!document) {
    Engine::Debug::LogError("no stage file: the stage table stays empty", kSource);
    return false;
  }
  root = document->FirstNode();
  // When something other than an element comes first, `root` is emptied and the result is still
  // true. Both loaders then skip their loop and report success with an empty table.
  if (!root.isElement()) {
    root = {};
    Constants::STAGES_VERSION = std::string("?");  // moved in: GCC 12 misreads a literal's copy here at -O3
    Engine::Debug::LogWarning("the stage file must begin with its root element: the stage table stays empty",
                              kSource);
    return true;
  }
  Constants::STAGES_VERSION = root.Attribute("version").value_or("?");
  Engine::Debug::Log("Stages version " + Constants::STAGES_VERSION, kSource);
  return true;
}

bool ReadOneStage(const Engine::XmlNode& node, size_t position) {
  std::string error;
  if (StageFileReader::ReadStage(node, position, error)) return true;
  Engine::Debug::LogError("stage file stopped at " + error, kSource);
  return false;
}

}  // namespace

bool MapInformation::LoadStages(bool staging, std::string_view remoteText) {
  std::optional<XmlDocument> document;
  Engine::XmlNode root;
  // Reset before anything can return early, so each failing path leaves it false.
  lastLoadSucceeded = false;
  if (!PrepareStages(staging, remoteText, document, root)) return false;
  if (root) {
    size_t position = 0;
    for (const Engine::XmlNode& node : root.Children()) {
      // Positions count from 0 and the first failing child ends the load: a failure in the third
      // child is read with position 2, and later children are not tried.
      if (!ReadOneStage(node, position++)) return false;
    }
  }
  lastLoadSucceeded = true;
  return true;
}

// The text is taken by value because the routine outlives the call that starts it; a view could
// dangle after the first wait. The flag reads false both during the load and after a failure, so
// it means something only once the routine has ended.
Engine::Routine MapInformation::LoadStagesRoutine(bool staging, std::string remoteText) {
  std::optional<XmlDocument> document;
  Engine::XmlNode root;
  lastLoadSucceeded = false;
  co_await Engine::NextFrame{};
  if (!PrepareStages(staging, remoteText, document, root)) co_return;
  co_await Engine::NextFrame{};
  if (root) {
    size_t position = 0;
    for (const Engine::XmlNode& node : root.Children()) {
      // Waiting before each child keeps the work per frame to one stage: a file with 40 stages
      // takes 2 + 40 waits.
      co_await Engine::NextFrame{};
      if (!ReadOneStage(node, position++)) co_return;
    }
  }
  lastLoadSucceeded = true;
}

int MapInformation::unlockedCampainingLevels() { return CountCompleted(campaining); }

int MapInformation::unlockedArenaLevels() {
  const Profile* profile = Profile::instance();
  if (!profile) return 0;
  int count = 0;
  for (const auto& [key, arena] : arenas) {
    if (arena && arena->id >= 0 &&
        profile->RestoreInt(SaveKey::ArenaKey(arena->id, SaveKey::MAP_MAIN_OBJECTIVE)) == 1)
      ++count;
  }
  return count;
}

// The larger of the two counts, not their sum: 12 stages and 5 arenas give 12.
int MapInformation::unlockedLevels() { return std::max(unlockedCampainingLevels(), unlockedArenaLevels()); }
