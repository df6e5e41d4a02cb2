/*
 * Keeps the list of scenes and the active handle in one static state that the methods share.
 * Scenes are held by pointer, so a SceneData stays at its address while others are added, until
 * Remove frees it. The kept scene is made first, stays last in the list and is never removed.
 * Active handle 0 means no scene is active.
 */
#include "platform/engine/SceneRegistry.h"

#include <algorithm>
#include <memory>

#include "platform/engine/GameObject.h"

namespace Engine {

namespace {

struct SceneState {
  std::vector<std::unique_ptr<SceneData>> scenes;
  int nextHandle = SceneRegistry::kKeptSceneHandle + 1;
  int active = 0;
  SceneState() {
    auto kept = std::make_unique<SceneData>();
    kept->handle = SceneRegistry::kKeptSceneHandle;
    kept->name = "DontDestroyOnLoad";
    scenes.push_back(std::move(kept));
  }
};

SceneState& State() {
  static SceneState state;
  return state;
}

}  // namespace

SceneData* SceneRegistry::Get(int handle) {
  for (auto& scene : State().scenes) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

SceneData& SceneRegistry::Create(const std::string& name, const std::string& path, int buildIndex) {
  SceneState& state = State();
  auto scene = std::make_unique<SceneData>();
  scene->handle = state.nextHandle++;
  scene->name = name;
  scene->path = path;
  scene->buildIndex = buildIndex;
  SceneData& created = *scene;
  // Kept-objects scene stays last.
  state.scenes.insert(state.scenes.end() - 1, std::move(scene));
  return created;
}

void SceneRegistry::Remove(int handle) {
  if (handle == kKeptSceneHandle) return;
  SceneState& state = State();
  std::erase_if(state.scenes, [handle](const auto& scene) { return scene->handle == handle; });
  // The oldest remaining scene takes over, or 0 if only the kept one is left; no listener is told.
  if (state.active == handle) {
    state.active = 0;
    for (auto& scene : state.scenes) {
      if (scene->handle != kKeptSceneHandle) {
        state.active = scene->handle;
        break;
      }
    }
  }
}

std::vector<SceneData*> SceneRegistry::All(bool includeKept) {
  std::vector<SceneData*> all;
  for (auto& scene : State().scenes) {
    if (includeKept || scene->handle != kKeptSceneHandle) all.push_back(scene.get());
  }
  return all;
}

int SceneRegistry::activeHandle() { return State().active; }
void SceneRegistry::SetActiveHandle(int handle) { State().active = handle; }

int SceneRegistry::EnsureActive() {
  SceneState& state = State();
  if (state.active == 0) state.active = Create("Untitled", "", -1).handle;
  return state.active;
}

// An object whose scene is unknown is listed under the active one, made on demand.
void SceneRegistry::AddRoot(GameObject* object) {
  SceneData* scene = Get(object->scene().handle());
  if (!scene) scene = Get(EnsureActive());
  scene->roots.push_back(object);
}

void SceneRegistry::RemoveRoot(GameObject* object) {
  SceneData* scene = Get(object->scene().handle());
  if (!scene) return;
  // Searched from the back: the newest root (just made, now given a parent) is the usual case.
  auto it = std::find(scene->roots.rbegin(), scene->roots.rend(), object);
  // A reverse iterator's base is one place further on: for B in A, B, C, it.base() is at C and
  // next(it).base() at B, the one to erase.
  if (it != scene->roots.rend()) scene->roots.erase(std::next(it).base());
}

}  // namespace Engine
