// Every file under content/ loaded with the game's full registration: a component, field, graph
// action or method name that nothing answers is a call that does nothing, silently, at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameRegistration.h"
#include "GameResets.h"
#include "TouchMover.h"
#include "config/Arenas.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/StageFileReader.h"
#include "core/SceneLoader.h"
#include "flow/LoadSplash.h"
#include "flow/LoadingManager.h"
#include "network/LobbyGameServer.h"
#include "network/NetSceneInitializer.h"
#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/engine/AppOptions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/World.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/xml/XmlDocument.h"

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// Methods the content calls that no registered type offers yet, each with the subsystem that will
// offer it. An entry leaves this list when its subsystem lands (the test below says when).
const std::map<std::string, std::string> kAwaitingMethods = {
};

// Test content: components and methods that only the test program running the file registers.
const std::map<std::string, std::string> kTestComponents = {
    {"ClickCounter", "tests/platform/ui (UITestPanel)"},
    {"ContactProbe", "tests/platform/physics (PhysicsTestContacts)"},
    {"Fields", "tests/platform/engine (resources/Test)"},
    {"GraphTestViewRelay", "tests/platform/graph (GraphTestChase)"},
    {"Recorder", "tests/platform/engine (resources/Test)"},
};
const std::map<std::string, std::string> kTestMethods = {
    {"Count", "ClickCounter of tests/platform/ui"},
    {"OnAttack", "GraphTestViewRelay of tests/platform/graph"},
};

// Broken on purpose: the test named here checks how the engine reports it.
const std::map<std::string, std::string> kBrokenOnPurpose = {
    {"graphs/TestBrokenAction.json", "tests/platform/graph/GraphLoadTest.cpp"},
};

std::string ContentDir() { return Engine::Application::contentPath(); }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Content files below `folder` with `extension`, as paths relative to content/, in name order.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(ContentDir()) / folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension)
      files.push_back(fs::relative(entry.path(), ContentDir()).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool OnlyKeys(const Json& object, std::initializer_list<const char*> keys) {
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) return false;
  }
  return true;
}

// The method names inside component fields: event delegates ({"target", "method"} in a list such
// as a button's onClick) and animation clip events ({"function", "time"} in a clip's events).
void CollectFieldCalls(const Json& value, std::vector<std::string>& methods) {
  if (value.is_array()) {
    for (const Json& element : value) {
      if (element.is_object() && element.contains("method") && element["method"].is_string() &&
          OnlyKeys(element, {"target", "method", "oneShot"})) {
        methods.push_back(element["method"].get<std::string>());
      } else if (element.is_object() && element.contains("function") && element["function"].is_string() &&
                 OnlyKeys(element, {"function", "int", "time", "requireReceiver"})) {
        methods.push_back(element["function"].get<std::string>());
      }
    }
  }
  if (value.is_array() || value.is_object()) {
    for (const Json& child : value) CollectFieldCalls(child, methods);
  }
}

// Takes the test programs' own components out of an object description (they are checked by the
// tests that register them) and gathers the method names its components' fields call.
void PrepareObject(Json& object, std::vector<std::string>& methods) {
  if (!object.is_object()) return;
  if (auto components = object.find("components"); components != object.end() && components->is_array()) {
    Json kept = Json::array();
    for (Json& component : *components) {
      const bool testOnly = component.is_object() && component.contains("type") && component["type"].is_string() &&
                            kTestComponents.count(component["type"].get<std::string>());
      if (testOnly) continue;
      if (component.is_object() && component.contains("fields")) CollectFieldCalls(component["fields"], methods);
      kept.push_back(std::move(component));
    }
    *components = std::move(kept);
  }
  if (auto children = object.find("children"); children != object.end() && children->is_array()) {
    for (Json& child : *children) PrepareObject(child, methods);
  }
}

class ContentNamesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Brightmarch::ResetProcess();
    Brightmarch::RegisterGameComponents();
    // The render test scenes walk their test object with the executable's own test component.
    Engine::ComponentRegistry::instance().Register<Brightmarch::TouchMover>("TouchMover");
  }
  static void TearDownTestSuite() { Brightmarch::ResetProcess(); }

  // True when some registered type (or the named one) offers `method`.
  static bool Answered(const std::string& method, const std::string& component = {}) {
    const auto& registry = Engine::ComponentRegistry::instance();
    if (!component.empty()) {
      const Engine::ComponentType* type = registry.Find(component);
      return type && type->FindMethod(method);
    }
    const auto types = registry.types();
    return std::any_of(types.begin(), types.end(), [&](const auto* type) { return type->FindMethod(method); });
  }

  // Registers an unanswered call unless one of the lists expects it.
  void CheckMethod(const std::string& file, const std::string& method, const std::string& component = {}) {
    if (Answered(method, component)) return;
    if (component.empty() && kAwaitingMethods.count(method)) {
      awaitingUsed_.insert(method);
      return;
    }
    if (component.empty() && kTestMethods.count(method)) return;
    problems_.push_back(file + ": method \"" + method + "\"" +
                        (component.empty() ? "" : " of " + component) + " is offered by no registered type");
  }

  // Builds the objects unawoken, as a scene load or a template check does, then removes them.
  void BuildObjects(const std::string& file, Json objects) {
    std::vector<std::string> methods;
    for (Json& object : objects) PrepareObject(object, methods);
    {
      Engine::ActivationBatch batch;
      Engine::ObjectBuilder builder(file);
      for (Engine::GameObject* root : builder.Build(objects, Engine::SceneRegistry::EnsureActive(), nullptr))
        Engine::World::instance().DestroyNow(root);
      for (const std::string& error : builder.errors()) problems_.push_back(error);
    }
    for (const std::string& method : methods) CheckMethod(file, method);
  }

  void ExpectNoProblems() {
    std::string report;
    for (const std::string& problem : problems_) report += "\n  " + problem;
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " unknown name(s):" << report;
  }

  std::vector<std::string> problems_;
  std::set<std::string> awaitingUsed_;
};

TEST_F(ContentNamesTest, ScenesNameOnlyKnownComponentsFieldsAndMethods) {
  for (const std::string& file : FilesUnder("scenes", ".json")) {
    if (file == "scenes/build.json") continue;
    const Json scene = Json::parse(ReadText(fs::path(ContentDir()) / file), nullptr, false);
    if (scene.is_discarded() || !scene.is_object() || !scene.contains("objects")) {
      problems_.push_back(file + ": not a scene file {\"objects\": [...]}");
      continue;
    }
    BuildObjects("scene " + file, scene["objects"]);
  }
  ExpectNoProblems();
}

// Under resources/ a file describing an object is a template; the rest are data read by their own
// loaders (hero records, data classes, tables).
TEST_F(ContentNamesTest, TemplatesNameOnlyKnownComponentsFieldsAndMethods) {
  int templates = 0;
  for (const std::string& file : FilesUnder("resources", ".json")) {
    const Json description = Json::parse(ReadText(fs::path(ContentDir()) / file), nullptr, false);
    ASSERT_FALSE(description.is_discarded()) << file << " is not valid JSON";
    if (!description.is_object() || !(description.contains("components") || description.contains("children")))
      continue;
    ++templates;
    BuildObjects("template " + file, Json::array({description}));
  }
  EXPECT_GT(templates, 20);
  ExpectNoProblems();
}

TEST_F(ContentNamesTest, GraphsNameOnlyKnownActionsAndMethods) {
  for (const std::string& file : FilesUnder("graphs", ".json")) {
    std::string error;
    const auto graph = Engine::GraphLoader::ParseText(ReadText(fs::path(ContentDir()) / file), file, error);
    if (kBrokenOnPurpose.count(file)) {
      EXPECT_EQ(graph, nullptr) << file << " is listed as broken on purpose but loads";
      continue;
    }
    if (!graph) {
      problems_.push_back(error);
      continue;
    }
    for (const Engine::GraphStateDef& state : graph->states) {
      for (const Engine::GraphActionSpec& action : state.actions) {
        if (action.type != "CallMethod") continue;
        const Json& parameters = *action.parameters;
        CheckMethod(file + ", state \"" + state.name + "\"", parameters.value("method", std::string()),
                    parameters.value("component", std::string()));
      }
    }
  }
  ExpectNoProblems();
  // An awaited name that the content no longer calls, or that a type now answers, leaves the list.
  for (const auto& [method, provider] : kAwaitingMethods) {
    EXPECT_TRUE(awaitingUsed_.count(method))
        << "\"" << method << "\" is answered now or no longer called: remove it from the awaited names";
  }
}

// The build list is the one place that says which scenes are the game's: every scene the code or
// the stage and arena tables load by name is on it, and every name on it has its file.
TEST_F(ContentNamesTest, EveryGameSceneIsOnTheBuildList) {
  std::map<std::string, std::string> loaded = {
      {Engine::AppOptions().scene, "the first scene of a run"},
      {LoadSplash::kSplashScene, "LoadSplash"},
      {LoadingManager::kLoadingScene, "LoadingManager"},
      {LoadingManager::kEmptyScene, "LoadingManager"},
      {LoadingManager::kMenuScene, "LoadingManager"},
      {std::string(LoadingManager::kMenuScene) + LoadingManager::kMenuWidgetSuffix, "LoadingManager (menu widgets)"},
      {LoadingManager::kMatchScene, "LoadingManager"},
      {Constants::LEVEL_MENU, "SplashScreen"},
      {Constants::LEVEL_INITIAL_SCENE, "SplashScreen"},
      {Vantiry::SceneLoader::LOADERLEVEL, "SceneLoader"},
      {LoadingManager::kLoadingSceneMultiplayer, "LoadingManager (networked)"},
      {NetSceneInitializer::kClientScene, "NetSceneInitializer"},
      {NetSceneInitializer::kServerScene, "NetSceneInitializer"},
      {LobbyGameServer::kServerScene, "LobbyGameServer"},
      {LobbyGameServer::kSplashScene, "LobbyGameServer"},
      {"NetworkTestMatch", "the networked match's test run"},
  };
  // The stage and arena tables, read by the game's own readers.
  for (const std::string& file : FilesUnder("resources/Stages", ".xml")) {
    const std::string text = ReadText(fs::path(ContentDir()) / file);
    Engine::XmlParseError parseError;
    const auto document = Engine::XmlDocument::Parse(text, parseError);
    ASSERT_TRUE(document) << file << ": " << parseError.ToString();
    const Engine::XmlNode root = document->RootElement();
    if (root.name() == "STAGES") {
      std::string error;
      MapInformation::campaining.clear();
      EXPECT_TRUE(StageFileReader::ReadStages(root, error)) << file << ": " << error;
      for (const auto& [id, stage] : MapInformation::campaining) loaded.emplace(stage->unityMap.value_or(""), file);
      MapInformation::campaining.clear();
    } else if (const auto arenas = Arenas::FromXML(text)) {
      for (const auto& arena : arenas->arenas) loaded.emplace(arena.mapInfo.sceneName, file);
    } else {
      ADD_FAILURE() << file << " is neither a stage nor an arena table";
    }
  }

  const Json list = Json::parse(ReadText(fs::path(ContentDir()) / "scenes/build.json"), nullptr, false);
  ASSERT_TRUE(list.is_object() && list.contains("scenes") && list["scenes"].is_array());
  std::set<std::string> listed;
  for (const Json& name : list["scenes"]) {
    ASSERT_TRUE(name.is_string());
    listed.insert(name.get<std::string>());
    EXPECT_TRUE(fs::exists(fs::path(ContentDir()) / "scenes" / (name.get<std::string>() + ".json")))
        << "the build list names " << name << ", which has no scene file";
  }
  for (const auto& [scene, loader] : loaded) {
    EXPECT_TRUE(listed.count(scene)) << "\"" << scene << "\" (loaded by " << loader << ") is not on scenes/build.json";
  }
}

}  // namespace
