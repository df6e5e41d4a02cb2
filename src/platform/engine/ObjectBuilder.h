#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/JsonFwd.h"
#include "platform/engine/Reflector.h"

namespace Engine {

class Component;
class GameObject;
class Transform;

// Builds live objects from object descriptions (a scene file's "objects", a template, a copy):
// first every object and component, then every field (so references may point anywhere in the
// same file), with activation held back. A root whose description is wrong is destroyed again
// whole and reported with the file, the object and the field; the others stay.
//
// An object: {"name", "id", "tag", "layer" (name or number), "active", "transform":
// {"position", "rotation" (euler degrees), "scale"}, "components": [{"type", "enabled",
// "fields": {...}}], "children": [...]}. A reference: {"object": ID} or {"path": "Root/Child"}.
class ObjectBuilder : public ReferenceContext {
 public:
  explicit ObjectBuilder(std::string source, bool allowLiveReferences = false);

  // Call inside an ActivationBatch; the caller activates the returned roots afterwards.
  std::vector<GameObject*> Build(const Json& objects, int sceneHandle, Transform* parent);
  GameObject* BuildOne(const Json& description, int sceneHandle, Transform* parent);

  const std::vector<std::string>& errors() const { return errors_; }

  bool ResolveObject(const Json& value, GameObject*& out, std::string& error) override;
  Json EncodeObject(const GameObject* object) override;

 private:
  struct Pending {
    const Json* description;
    GameObject* object;
    size_t root;
    std::vector<std::pair<Component*, const Json*>> components;
  };

  std::vector<GameObject*> BuildRoots(const std::vector<const Json*>& descriptions, int sceneHandle, Transform* parent);
  GameObject* Create(const Json& description, int sceneHandle, Transform* parent, size_t root,
                     const std::string& path);
  bool ApplyFields(const Pending& pending);
  std::string Where(const GameObject* object) const;
  void Fail(size_t root, const std::string& message);

  std::string source_;
  bool live_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> roots_;
  std::vector<bool> rootFailed_;
  std::unordered_map<std::string, GameObject*> ids_;
  std::unordered_map<const GameObject*, std::string> paths_;
  std::vector<std::string> errors_;
};

}  // namespace Engine
