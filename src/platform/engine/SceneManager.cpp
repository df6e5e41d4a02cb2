/*
 * Loads, unloads and switches scenes stored as JSON files, keeping their entries in SceneRegistry
 * and their objects in World. The load paths end in LoadNow, which reads the file (or takes one
 * already parsed), unloads the old scenes for a single load, builds the objects, activates them
 * and tells the listeners. During a frame LoadScene only queues the request, and RunRequestedLoads
 * carries it out; LoadSceneAsync queues an operation that StepLoads moves on by one stage per
 * call. Listeners and queues are static state with no lock, so calls belong on one thread.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {

// One counter serves the three maps, so an id is not repeated between events; a map walks its ids
// in rising order, so listeners are called in the order they were added.
struct Listeners {
  int nextId = 1;
  std::map<int, SceneManager::LoadedListener> loaded;
  std::map<int, SceneManager::UnloadedListener> unloaded;
  std::map<int, SceneManager::ActiveChangedListener> activeChanged;
};

// Kept by design: a listener leaves as the object that added it is destroyed, which the scenes'
// reset does to every object; ids only grow.
Listeners& Events() {
  static Listeners listeners;
  return listeners;
}

struct RequestedLoad {
  std::string name;
  LoadSceneMode mode;
};

struct LoadQueue {
  std::vector<RequestedLoad> requested;
  std::vector<std::shared_ptr<SceneLoadOperation>> operations;
};

LoadQueue& Queue() {
  static LoadQueue queue;
  return queue;
}

std::string ScenesFolder() { return Application::contentPath() + "/scenes"; }
std::string SceneFile(const std::string& name) { return ScenesFolder() + "/" + name + ".json"; }

// Scene names come from content and from remote values: one plain file name, nothing more.
bool IsSafeSceneName(const std::string& name) {
  // SceneFile puts the name straight into a path, so either slash, a null character or two dots in
  // a row anywhere fail it; 'a..b' is refused too.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

constexpr const char* kBuildListName = "build";

// A missing folder gives an empty list, as the error code takes the failure instead of a throw.
// Directory order is unspecified, so the names are sorted to keep scene numbers stable.
std::vector<std::string> SceneFilesInFolder() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ScenesFolder(), error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path().stem() != kBuildListName)
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The scenes listed in scenes/build.json come first, in its order (the game's first scene is
// number 0); every other scene file follows in name order.
std::vector<std::string> BuildScenes() {
  std::vector<std::string> names;
  const std::string listPath = ScenesFolder() + "/" + kBuildListName + ".json";
  if (std::ifstream in(listPath); in) {
    const Json list = ParseJson(in, listPath);
    if (list.is_object() && list.contains("scenes") && list["scenes"].is_array()) {
      for (const Json& entry : list["scenes"])
        if (entry.is_string() && IsSafeSceneName(entry.get<std::string>())) names.push_back(entry.get<std::string>());
    } else {
      Debug::LogError("The scene list " + listPath + " is not {\"scenes\": [names]}; scenes are numbered by name",
                      "SceneManager");
    }
  }
  // With a list of menu, level2 and files level1, level2, menu, the result is menu 0, level2 1,
  // level1 2. Listed names aren't checked against the folder, so one without a file still takes a
  // number.
  for (const std::string& name : SceneFilesInFolder())
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

int BuildIndexOf(const std::string& name) {
  const auto names = BuildScenes();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// The parsed file, or null with the reason logged.
std::shared_ptr<Json> ReadSceneFile(const std::string& name) {
  if (!IsSafeSceneName(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: not a valid scene name", "SceneManager");
    return nullptr;
  }
  const std::string path = SceneFile(name);
  std::string text;
  switch (Resources::ReadContentFile(path, text)) {
    case Resources::ReadResult::Missing:
      Debug::LogError("Scene '" + name + "' couldn't be loaded: " + path + " does not exist", "SceneManager");
      return nullptr;
    case Resources::ReadResult::TooLarge:
      Debug::LogError("Scene '" + name + "' couldn't be loaded: " + path + " is " + Resources::FileSizeText(path) +
                          " bytes, above the " + std::to_string(Resources::kMaxFileBytes) +
                          " a scene file may have; refused unread",
                      "SceneManager");
      return nullptr;
    case Resources::ReadResult::Read: break;
  }
  auto document = std::make_shared<Json>(ParseJson(text, path));
  if (document->is_discarded()) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: " + path + " is not valid JSON", "SceneManager");
    return nullptr;
  }
  if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array()) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: " + path + " has no \"objects\" list", "SceneManager");
    return nullptr;
  }
  return document;
}

// The registry changes before the listeners run, so they already see the new active scene. The map
// is copied because a listener may add or remove entries while being called; such changes count
// from the next event.
void SetActive(int handle) {
  const int previous = SceneRegistry::activeHandle();
  if (previous == handle) return;
  SceneRegistry::SetActiveHandle(handle);
  const auto listeners = Events().activeChanged;
  for (const auto& [id, listener] : listeners) listener(Scene(previous), Scene(handle));
}

}  // namespace

// The order matters: objects go first, then loaded turns false, then the listeners run while the
// entry still exists, so they can read the scene's name and path. Remove comes last and picks
// another active scene itself, without raising the active-changed event.
void SceneManager::UnloadNow(int handle) {
  SceneData* scene = SceneRegistry::Get(handle);
  if (!scene || handle == SceneRegistry::kKeptSceneHandle) return;
  const std::vector<GameObject*> roots = scene->roots;
  for (GameObject* root : roots) World::instance().DestroyNow(root);
  World::instance().RunPendingDestroys();
  // Looked up again, because code run by the destruction may have removed the scene.
  if (SceneData* still = SceneRegistry::Get(handle)) still->loaded = false;
  const auto listeners = Events().unloaded;
  for (const auto& [id, listener] : listeners) listener(Scene(handle));
  SceneRegistry::Remove(handle);
}

// parsedFile, when given, must point to a Json that ReadSceneFile accepted; null means read it
// here. Reading comes before unloading, so a missing or broken file returns false with the current
// scenes untouched.
bool SceneManager::LoadNow(const std::string& name, LoadSceneMode mode, const void* parsedFile) {
  std::shared_ptr<Json> owned;
  const Json* document = static_cast<const Json*>(parsedFile);
  if (!document) {
    owned = ReadSceneFile(name);
    if (!owned) return false;
    document = owned.get();
  }
  if (mode == LoadSceneMode::Single) {
    for (SceneData* scene : SceneRegistry::All(false)) UnloadNow(scene->handle);
  }
  SceneData& scene = SceneRegistry::Create(name, SceneFile(name), BuildIndexOf(name));
  // Only the handle is used from here on: scripts and listeners run below may unload the scene and
  // free its data.
  const int handle = scene.handle;
  // An additive load becomes active only when no scene is. After a single load's unloading the
  // active handle is normally 0, so listeners get Scene(0) as the previous one, not the scene just
  // unloaded.
  if (mode == LoadSceneMode::Single || SceneRegistry::activeHandle() == 0) SetActive(handle);
  std::vector<GameObject*> roots;
  {
    ActivationBatch batch;
    ObjectBuilder builder("scene " + SceneFile(name));
    roots = builder.Build((*document)["objects"], handle, nullptr);
  }
  // Awake and OnEnable of the new objects, then the loaded event; Start comes with the next frame.
  std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
  // Waking one root can destroy another; the Ref then tests false and that root is skipped.
  for (const Ref<GameObject>& root : alive) {
    if (root) World::instance().RefreshActivation(root.get());
  }
  if (mode == LoadSceneMode::Single) Time::MarkLevelLoaded();
  Debug::Log("Scene loaded: " + name + (mode == LoadSceneMode::Single ? " (single)" : " (additive)"));
  const auto listeners = Events().loaded;
  for (const auto& [id, listener] : listeners) listener(Scene(handle), mode);
  return true;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (World::instance().inFrame()) {
    Queue().requested.push_back({name, mode});
    return;
  }
  LoadNow(name, mode, nullptr);
}

// The queue shares ownership, so the load goes on even if the caller drops the operation.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneLoadOperation>(name, mode);
  Queue().operations.push_back(operation);
  return operation;
}

void SceneManager::StepLoads() {
  // One step per operation per frame: read the file, then (when allowed) make the objects.
  // Operations made during this step wait for the next frame.
  auto operations = Queue().operations;
  for (const auto& operation : operations) {
    if (operation->done_) continue;
    if (operation->stage_ == 0) {
      operation->parsed_ = ReadSceneFile(operation->name_);
      if (!operation->parsed_) {
        // Done is set on failure too, so code waiting on isDone doesn't wait forever; failed tells
        // the outcomes apart.
        operation->failed_ = operation->done_ = true;
        operation->progress_ = 1;
        continue;
      }
      operation->stage_ = 1;
      operation->progress_ = 0.9f;
    } else if (operation->allowActivation_) {
      // LoadNow reads the document through a bare pointer, so parsed_ is released only after it
      // returns. done_ is set later still, so listeners to the loaded event see isDone() false.
      const bool loaded = LoadNow(operation->name_, operation->mode_, operation->parsed_.get());
      operation->parsed_.reset();
      operation->failed_ = !loaded;
      operation->done_ = true;
      operation->progress_ = 1;
    }
  }
  std::erase_if(Queue().operations, [](const auto& operation) { return operation->done_; });
}

void SceneManager::RunRequestedLoads() {
  std::vector<RequestedLoad> requested;
  // Swapped out first, so that a LoadScene made by these loads can't change the list being walked.
  requested.swap(Queue().requested);
  for (const RequestedLoad& load : requested) LoadNow(load.name, load.mode, nullptr);
}

// Acts at once, even during a frame, unlike LoadScene. If two scenes share a name, only the first
// in the registry's order goes.
bool SceneManager::UnloadScene(const std::string& name) {
  for (SceneData* scene : SceneRegistry::All(false)) {
    if (scene->name == name) {
      UnloadNow(scene->handle);
      return true;
    }
  }
  Debug::LogWarning("Scene '" + name + "' is not loaded and cannot be unloaded", "SceneManager");
  return false;
}

namespace {
class FinishedOperation : public AsyncOperation {
 public:
  bool isDone() const override { return true; }
};
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!UnloadScene(name)) return nullptr;
  return std::make_shared<FinishedOperation>();
}

// Not a plain read: with no active scene, EnsureActive makes one named Untitled.
Scene SceneManager::GetActiveScene() { return Scene(SceneRegistry::EnsureActive()); }

bool SceneManager::SetActiveScene(Scene scene) {
  if (!scene.isLoaded() || scene.handle() == SceneRegistry::kKeptSceneHandle) return false;
  SetActive(scene.handle());
  return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  for (SceneData* scene : SceneRegistry::All(false)) {
    if (scene->name == name) return Scene(scene->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneAt(int index) {
  const auto scenes = SceneRegistry::All(false);
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index]->handle);
}

int SceneManager::sceneCount() { return static_cast<int>(SceneRegistry::All(false).size()); }
std::string SceneManager::GetSceneNameByBuildIndex(int index) {
  const auto names = BuildScenes();
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : std::string();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildScenes().size()); }

bool SceneManager::SceneFileExists(const std::string& name) {
  return IsSafeSceneName(name) && std::filesystem::is_regular_file(SceneFile(name));
}

// No file stands behind the scene, hence the empty path and index -1. It isn't made active here
// and the loaded event isn't raised.
Scene SceneManager::CreateScene(const std::string& name) {
  return Scene(SceneRegistry::Create(name, "", -1).handle);
}

// Only roots can move. RemoveRoot and AddRoot both find the list through the object's own scene,
// so the first must come before SetSceneOfSubtree and the second after; otherwise the object stays
// listed in the old scene.
void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
  if (!object || !scene.isLoaded() || object->transform()->parent()) return;
  SceneRegistry::RemoveRoot(object);
  World::SetSceneOfSubtree(object, scene.handle());
  SceneRegistry::AddRoot(object);
}

int SceneManager::AddSceneLoaded(LoadedListener listener) {
  const int id = Events().nextId++;
  Events().loaded[id] = std::move(listener);
  return id;
}
void SceneManager::RemoveSceneLoaded(int id) { Events().loaded.erase(id); }
int SceneManager::AddSceneUnloaded(UnloadedListener listener) {
  const int id = Events().nextId++;
  Events().unloaded[id] = std::move(listener);
  return id;
}
void SceneManager::RemoveSceneUnloaded(int id) { Events().unloaded.erase(id); }
int SceneManager::AddActiveSceneChanged(ActiveChangedListener listener) {
  const int id = Events().nextId++;
  Events().activeChanged[id] = std::move(listener);
  return id;
}
void SceneManager::RemoveActiveSceneChanged(int id) { Events().activeChanged.erase(id); }

// Queues are emptied first so that no load waiting there outlives the reset. Scenes are dropped
// straight from the registry, not through UnloadNow, so the unloaded event isn't raised.
void SceneManager::Reset() {
  Queue().requested.clear();
  Queue().operations.clear();
  World::instance().DestroyAll();
  for (SceneData* scene : SceneRegistry::All(false)) SceneRegistry::Remove(scene->handle);
  SceneRegistry::SetActiveHandle(0);
}

}  // namespace Engine
