/*
 * Answers questions about a scene by looking its handle up in SceneRegistry on each call, so a
 * Scene holds no data that could go stale, and a handle with no entry gives false, an empty
 * string, -1, 0 or an empty list.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"

namespace Engine {

bool Scene::IsValid() const { return SceneRegistry::Get(handle_) != nullptr; }
bool Scene::isLoaded() const {
  const SceneData* scene = SceneRegistry::Get(handle_);
  return scene && scene->loaded;
}

const std::string& Scene::name() const {
  static const std::string none;
  const SceneData* scene = SceneRegistry::Get(handle_);
  return scene ? scene->name : none;
}

const std::string& Scene::path() const {
  static const std::string none;
  const SceneData* scene = SceneRegistry::Get(handle_);
  return scene ? scene->path : none;
}

int Scene::buildIndex() const {
  const SceneData* scene = SceneRegistry::Get(handle_);
  return scene ? scene->buildIndex : -1;
}

int Scene::rootCount() const {
  const SceneData* scene = SceneRegistry::Get(handle_);
  return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (const SceneData* scene = SceneRegistry::Get(handle_)) {
    for (GameObject* root : scene->roots) {
      // Objects being destroyed are left out here but still counted by rootCount, so the two can
      // differ.
      if (!root->isDestroying()) roots.push_back(root);
    }
  }
  return roots;
}

}  // namespace Engine
