/*
 * Turns a live object tree into JSON in two passes. The first gives the root and its descendants
 * numbers in ids_. The second writes them out recursively, handing the copier itself to each
 * Reflector as its reference context, so every object reference a component writes comes back
 * through EncodeObject. Describe clears the numbers first, so one copier can be used again.
 */
#include "platform/engine/ObjectCopier.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {
std::string LocalId(int number) {
  std::string id = std::to_string(number);
  id.insert(id.begin(), '#');
  return id;
}
}  // namespace

Json ObjectCopier::Describe(const GameObject* root) {
  ids_.clear();
  Number(root);
  return DescribeObject(root);
}

// Numbers parents before children: a root with children A and C, where A holds B, gives root 0, A
// 1, B 2, C 3. This has to finish before anything is described, or a reference to a later sibling
// would be taken for an outside object.
void ObjectCopier::Number(const GameObject* object) {
  const int id = static_cast<int>(ids_.size());
  ids_[object] = id;
  for (const Transform* child : object->transform()->children()) Number(child->gameObject());
}

Json ObjectCopier::DescribeObject(const GameObject* object) {
  Json description = Json::object();
  description["name"] = object->name();
  description["id"] = LocalId(ids_[object]);
  description["tag"] = object->tag();
  description["layer"] = object->layer();
  description["active"] = object->activeSelf();
  Json transform = Json::object();
  // A non-const Json selects the writing constructor of Reflector.
  Reflector transformWriter(transform, this);
  object->transform()->Reflect(transformWriter);
  description["transform"] = std::move(transform);
  Json components = Json::array();
  for (const auto& component : object->components()) {
    // Already written under "transform".
    if (component.get() == object->transform()) continue;
    const ComponentType* type = ComponentRegistry::instance().TypeOf(*component);
    if (!type || !type->create) {
      Debug::LogError("Component of an unregistered type is left out of the copy", object->name());
      continue;
    }
    Json entry = Json::object();
    entry["type"] = type->name;
    if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) entry["enabled"] = behaviour->enabled();
    Json fields = Json::object();
    Reflector writer(fields, this);
    component->Reflect(writer);
    entry["fields"] = std::move(fields);
    components.push_back(std::move(entry));
  }
  description["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : object->transform()->children()) {
    if (!child->gameObject()->isDestroying()) children.push_back(DescribeObject(child->gameObject()));
  }
  description["children"] = std::move(children);
  return description;
}

Json ObjectCopier::EncodeObject(const GameObject* object) {
  // Uses find, since operator[] would enter an outside object as number 0, the root's.
  auto it = ids_.find(object);
  if (it != ids_.end()) return Json{{"object", LocalId(it->second)}};
  return Json{{"live", Json::array({object->objectId().index, object->objectId().generation})}};
}

bool ObjectCopier::ResolveObject(const Json& value, GameObject*& out, std::string& error) {
  error = "a copy description is only written";
  return false;
}

}  // namespace Engine
