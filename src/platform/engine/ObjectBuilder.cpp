/*
 * Builds game objects from JSON in two passes. Create first makes the whole tree with its ids and
 * components, then ApplyFields fills in transforms and component fields, so a reference may point
 * to an object described later. The builder passes itself to each Reflector, and ResolveObject
 * turns references into objects using the ids_ and roots_ gathered in the first pass. An error
 * marks its root as failed, and that root is destroyed at the end while the others are kept.
 */
#include "platform/engine/ObjectBuilder.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {

const std::unordered_map<std::string, bool>& ObjectKeys() {
  static const std::unordered_map<std::string, bool> keys = {
      {"name", true}, {"id", true}, {"tag", true}, {"layer", true}, {"active", true},
      {"transform", true}, {"components", true}, {"children", true}};
  return keys;
}

// A number and its text are the same id: 7 and "7" both give "7". An empty result means the value
// cannot serve as an id.
std::string IdText(const Json& id) {
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_integer()) return std::to_string(id.get<long long>());
  return {};
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::string source, bool allowLiveReferences)
    : source_(std::move(source)), live_(allowLiveReferences) {}

void ObjectBuilder::Fail(size_t root, const std::string& message) {
  // The list may have no such root yet, as when Build is given something other than a list; the
  // error is then only recorded and logged.
  if (root < rootFailed_.size()) rootFailed_[root] = true;
  const std::string line = source_ + ": " + message;
  errors_.push_back(line);
  Debug::LogError(line, "Scene");
}

std::string ObjectBuilder::Where(const GameObject* object) const {
  auto it = paths_.find(object);
  return "object \"" + (it == paths_.end() ? object->name() : it->second) + "\"";
}

// Goes on after most errors, so one build reports as many problems as it can. The object is
// returned even when its root has failed, because BuildRoots needs the root in order to destroy
// it.
GameObject* ObjectBuilder::Create(const Json& description, int sceneHandle, Transform* parent, size_t root,
                                  const std::string& parentPath) {
  const std::string name = description.is_object() && description.contains("name") && description["name"].is_string()
                               ? description["name"].get<std::string>() : "GameObject";
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  GameObject* object = World::instance().CreateObject(name, sceneHandle);
  paths_[object] = path;
  // Parented before the transform is read; false leaves the local pose as it is.
  if (parent) object->transform()->SetParent(parent, false);
  if (!description.is_object()) {
    Fail(root, "object \"" + path + "\": expected an object description");
    return object;
  }
  for (const auto& [key, value] : description.items()) {
    if (!ObjectKeys().contains(key)) Fail(root, "object \"" + path + "\": unknown key \"" + key + "\"");
  }
  // The first object to use an id keeps it in ids_; a second one fails its root.
  if (description.contains("id")) {
    const std::string id = IdText(description["id"]);
    if (id.empty()) {
      Fail(root, "object \"" + path + "\": field \"id\": expected a string or a number");
    } else if (!ids_.emplace(id, object).second) {
      Fail(root, "object \"" + path + "\": field \"id\": \"" + id + "\" is used twice");
    }
  }
  if (auto tag = description.find("tag"); tag != description.end()) {
    if (tag->is_string()) object->SetTag(tag->get<std::string>());
    else Fail(root, "object \"" + path + "\": field \"tag\": expected a string");
  }
  if (auto layer = description.find("layer"); layer != description.end()) {
    // Takes a layer name or a number. An unknown name or another type becomes -1, which the range
    // check reports.
    const int number = layer->is_string() ? LayerMask::NameToLayer(layer->get<std::string>())
                       : layer->is_number_integer() ? layer->get<int>() : -1;
    if (number < 0 || number > 31) Fail(root, "object \"" + path + "\": field \"layer\": no such layer " + layer->dump());
    else object->SetLayer(number);
  }
  if (auto active = description.find("active"); active != description.end()) {
    // Writes the flag itself and does not go through SetActive; Instantiate settles activation
    // with RefreshActivation once the copy is whole.
    if (active->is_boolean()) object->activeSelf_ = active->get<bool>();
    else Fail(root, "object \"" + path + "\": field \"active\": expected true or false");
  }
  // Holds pointers into the JSON, so the description must outlive the build.
  Pending pending{&description, object, root, {}};
  if (auto components = description.find("components"); components != description.end()) {
    if (!components->is_array()) {
      Fail(root, "object \"" + path + "\": field \"components\": expected a list");
    } else {
      for (const Json& entry : *components) {
        const std::string type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                     ? entry["type"].get<std::string>() : "";
        const ComponentType* found = ComponentRegistry::instance().Find(type);
        if (!found || !found->create) {
          Fail(root, "object \"" + path + "\": unknown component \"" + type + "\"");
          continue;
        }
        Component* component = World::instance().Attach(object, found->create());
        // Keeps the component with its own entry: skipped entries would make matching by position
        // wrong.
        pending.components.emplace_back(component, &entry);
      }
    }
  }
  // Queued before the children, so fields are applied to a parent first and then to its
  // descendants.
  pending_.push_back(std::move(pending));
  if (auto children = description.find("children"); children != description.end()) {
    if (!children->is_array()) {
      Fail(root, "object \"" + path + "\": field \"children\": expected a list");
    } else {
      for (const Json& child : *children) Create(child, sceneHandle, object->transform(), root, path);
    }
  }
  return object;
}

// The second pass for one object. Each problem goes through Fail, which is what drops the root;
// the result only repeats that something went wrong.
bool ObjectBuilder::ApplyFields(const Pending& pending) {
  const Json& description = *pending.description;
  bool ok = true;
  if (auto transform = description.find("transform"); transform != description.end()) {
    // Passing the builder lets the reader resolve object references through ResolveObject.
    Reflector reader(*transform, this);
    if (transform->is_object()) pending.object->transform()->Reflect(reader);
    if (!transform->is_object()) {
      Fail(pending.root, Where(pending.object) + ": field \"transform\": expected an object");
      ok = false;
    } else if (reader.failed()) {
      Fail(pending.root, Where(pending.object) + ": transform: " + reader.error());
      ok = false;
    } else if (const auto unknown = reader.UnknownFields(); !unknown.empty()) {
      Fail(pending.root, Where(pending.object) + ": transform: unknown field \"" + unknown.front() + "\"");
      ok = false;
    }
  }
  for (const auto& [component, entry] : pending.components) {
    // Create paired only entries whose type the registry found, so the type can be read without
    // checking again.
    const std::string type = (*entry)["type"].get<std::string>();
    const std::string where = Where(pending.object) + ": component \"" + type + "\"";
    for (const auto& [key, value] : entry->items()) {
      if (key != "type" && key != "enabled" && key != "fields") {
        Fail(pending.root, where + ": unknown key \"" + key + "\"");
        ok = false;
      }
    }
    if (auto enabled = entry->find("enabled"); enabled != entry->end()) {
      // Only a Behaviour can be switched on or off; the cast gives null for other components,
      // which is reported as an error.
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!enabled->is_boolean() || !behaviour) {
        Fail(pending.root, where + ": field \"enabled\": expected true or false on a behaviour");
        ok = false;
      } else {
        behaviour->SetEnabled(enabled->get<bool>());
      }
    }
    auto fields = entry->find("fields");
    if (fields == entry->end()) continue;
    if (!fields->is_object()) {
      Fail(pending.root, where + ": field \"fields\": expected an object");
      ok = false;
      continue;
    }
    Reflector reader(*fields, this);
    // An exception from one component's Reflect fails its root and does not stop the build of the
    // others.
    try {
      component->Reflect(reader);
    } catch (const std::exception& e) {
      Fail(pending.root, where + ": " + e.what());
      ok = false;
      continue;
    }
    if (reader.failed()) {
      Fail(pending.root, where + ": " + reader.error());
      ok = false;
    } else if (const auto unknown = reader.UnknownFields(); !unknown.empty()) {
      Fail(pending.root, where + ": unknown field \"" + unknown.front() + "\"");
      ok = false;
    }
  }
  return ok;
}

std::vector<GameObject*> ObjectBuilder::Build(const Json& objects, int sceneHandle, Transform* parent) {
  if (!objects.is_array()) {
    Fail(0, "expected a list of objects");
    return {};
  }
  std::vector<const Json*> descriptions;
  descriptions.reserve(objects.size());
  for (const Json& description : objects) descriptions.push_back(&description);
  return BuildRoots(descriptions, sceneHandle, parent);
}

// The descriptions are read in place: a template is built from its own, never from a copy.
std::vector<GameObject*> ObjectBuilder::BuildRoots(const std::vector<const Json*>& descriptions, int sceneHandle,
                                                   Transform* parent) {
  std::vector<GameObject*> built;
  for (const Json* description : descriptions) {
    // The flag is added before Create, so that Fail finds its slot. roots_.size() is still the old
    // size during the call: the third root gets index 2, the same as its flag.
    rootFailed_.push_back(false);
    roots_.push_back(Create(*description, sceneHandle, parent, roots_.size(), ""));
  }
  for (const Pending& pending : pending_) {
    // Once a root has failed, its remaining objects are skipped, since they will be destroyed
    // anyway.
    if (!rootFailed_[pending.root]) ApplyFields(pending);
  }
  for (size_t i = 0; i < roots_.size(); ++i) {
    // Never awoken, so no callbacks run while the broken root goes away.
    if (rootFailed_[i]) World::instance().DestroyNow(roots_[i]);
    else built.push_back(roots_[i]);
  }
  return built;
}

GameObject* ObjectBuilder::BuildOne(const Json& description, int sceneHandle, Transform* parent) {
  // A failed root is left out of the list, so failure shows as null here and the reasons are in
  // errors_.
  const std::vector<GameObject*> built = BuildRoots({&description}, sceneHandle, parent);
  return built.empty() ? nullptr : built.front();
}

// Tries an id, then a path, then a live reference. On failure `out` is null and `error` says why.
bool ObjectBuilder::ResolveObject(const Json& value, GameObject*& out, std::string& error) {
  out = nullptr;
  if (value.is_object() && value.contains("object")) {
    const std::string id = IdText(value["object"]);
    auto it = ids_.find(id);
    if (it == ids_.end()) {
      error = "no object with id \"" + id + "\" in this file";
      return false;
    }
    out = it->second;
    return true;
  }
  if (value.is_object() && value.contains("path") && value["path"].is_string()) {
    const std::string path = value["path"].get<std::string>();
    const size_t slash = path.find('/');
    // "Root/Arm/Hand" looks for a root named "Root" and then for "Arm/Hand" below it. Without a
    // slash, find gives npos and substr keeps the whole text.
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
      // Roots may share a name, so the search goes on to the next one when the rest of the path is
      // not found.
      if (root->name() != rootName) continue;
      if (slash == std::string::npos) return out = root, true;
      if (Transform* found = root->transform()->Find(path.substr(slash + 1))) return out = found->gameObject(), true;
    }
    error = "no object at path \"" + path + "\" in this file";
    return false;
  }
  // Accepted only when the builder was made with live references. The two numbers form an
  // ObjectId, looked up in the object table and not in ids_.
  if (live_ && value.is_object() && value.contains("live") && value["live"].is_array() && value["live"].size() == 2 &&
      value["live"][0].is_number_unsigned() && value["live"][1].is_number_unsigned()) {
    const ObjectId id{value["live"][0].get<uint32_t>(), value["live"][1].get<uint32_t>()};
    out = dynamic_cast<GameObject*>(ObjectTable::Get(id));
    return true;  // a destroyed target copies as null
  }
  error = "expected a reference {\"object\": ID} or {\"path\": \"Root/Child\"}";
  return false;
}

// The builder only reads references; written through it, an object becomes JSON null.
Json ObjectBuilder::EncodeObject(const GameObject* object) { return nullptr; }

}  // namespace Engine
