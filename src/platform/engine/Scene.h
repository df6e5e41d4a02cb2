#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene, by handle. A handle whose scene was unloaded reads as not valid.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  const std::string& name() const;
  const std::string& path() const;
  int buildIndex() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene& other) const { return handle_ == other.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace Engine
