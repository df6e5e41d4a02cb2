/*
 * Implements the objects of a scene: creating them, attaching and finding their components,
 * sending messages to methods by name, and searching the scenes by name, path or tag. Messages
 * pass through Deliver, which looks methods up in the component registry and calls them on a
 * snapshot of handles, because receivers may change the very lists being walked. Searches go scene
 * by scene and root by root, depth first, and leave out a whole branch when its top is inactive,
 * unless inactive objects are asked for. Raw pointers returned here own nothing.
 */
#include "platform/engine/GameObject.h"

#include "platform/base/Log.h"
#include "platform/base/SmallList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/World.h"

namespace Engine {

GameObject::GameObject(std::string name, int sceneHandle) : name_(std::move(name)), sceneHandle_(sceneHandle) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  return World::instance().CreateObject(std::move(name), SceneRegistry::EnsureActive());
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* object = Create(std::move(name));
  if (parent) object->transform()->SetParent(parent, false);
  return object;
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("Layer " + std::to_string(layer) + " is out of range 0..31", name_);
    return;
  }
  // Setting the same layer again leaves the stamp alone, so a changed stamp means a changed layer.
  if (layer_ == layer) return;
  layer_ = layer;
  ++layerStamp_;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  // Children are visited even when this object already had the layer, since theirs may differ.
  for (Transform* child : transform_->children()) child->gameObject()->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // activeSelf_ is only this object's own switch. Whether it is active in the hierarchy also
  // depends on its parents, so World works that out after the switch is set.
  World::instance().RefreshActivation(this);
}

// Takes ownership. The component learns its object and transform before it joins the list, and the
// pointer returned stays valid when the list grows, because the list holds pointers rather than
// the components themselves.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  component->transform_ = transform_;
  ComponentKind::Of(*component);
  World::NoteStructureChange();
  components_.push_back(std::move(component));
  return components_.back().get();
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const ComponentType* type = ComponentRegistry::instance().Find(typeName);
  // An abstract type, or one without a default constructor, is registered with an empty `create`
  // and is refused like an unknown name.
  if (!type || !type->create) {
    Debug::LogError("No component type \"" + typeName + "\" can be added", name_);
    return nullptr;
  }
  // Goes through World's Attach, not straight to this class's own.
  return World::instance().Attach(this, type->create());
}

Component* GameObject::GetComponent(const std::string& typeName) const {
  const ComponentType* wanted = ComponentRegistry::instance().Find(typeName);
  if (!wanted) return nullptr;
  for (const auto& component : components_) {
    if (component->destroying_) continue;
    // Climbs the registered base links, so asking for a base type's name also finds a component of
    // a derived type. A component whose own type is not registered never matches.
    for (const ComponentType* type = ComponentRegistry::instance().TypeOf(*component); type; type = type->base) {
      if (type == wanted) return component.get();
    }
  }
  return nullptr;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const {
  // An inactive object cuts off its whole branch. Parents are listed before their children.
  if (!includeInactive && !activeInHierarchy_) return;
  out.push_back(const_cast<GameObject*>(this));
  for (const Transform* child : transform_->children()) child->gameObject()->CollectSubtree(out, includeInactive);
}

namespace {

// A component whose type has the method, with the method as found there.
struct Receiver {
  // The handle can turn null while a message is being delivered. The two pointers lead into the
  // registry, whose entries are not freed when components are.
  Ref<Component> component;
  const ComponentType* type = nullptr;
  const ComponentType::Method* method = nullptr;
};

// Calls the method on each component of one object; returns how many had it.
int Deliver(GameObject* object, std::string_view method, const MessageArg& arg) {
  // A receiver may add or remove components: walk a snapshot of handles, of the components whose
  // type has the method (a type's methods are fixed), mostly one or two.
  SmallList<Receiver, 4> receivers;
  const ComponentRegistry& registry = ComponentRegistry::instance();
  for (const auto& component : object->components()) {
    const ComponentType* type = registry.TypeOf(*component);
    if (const ComponentType::Method* found = type ? type->FindMethod(method) : nullptr)
      receivers.Add({component.get(), type, found});
  }
  int received = 0;
  receivers.ForEach([&](const Receiver& receiver) {
    Component* component = receiver.component.get();
    // An earlier receiver has destroyed this component; it is neither called nor counted.
    if (!component) return;
    ComponentRegistry::CallFound(*component, *receiver.type, *receiver.method, method, arg);
    // Counts the component even if its method rejected the argument or threw: CallFound has logged
    // that, and a receiver did exist.
    ++received;
  });
  return received;
}

void ReportNoReceiver(const GameObject* object, std::string_view method, SendMessageOptions options) {
  if (options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessage " + std::string(method) + " has no receiver!", object->name());
}

}  // namespace

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  // An inactive object ignores the message without an error, even under RequireReceiver.
  if (!activeInHierarchy_) return;
  if (Deliver(this, method, arg) == 0) ReportNoReceiver(this, method, options);
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  std::vector<GameObject*> subtree;
  CollectSubtree(subtree, false);
  // Handles are taken before the first delivery, since any receiver may destroy objects further
  // down the list.
  std::vector<Ref<GameObject>> targets(subtree.begin(), subtree.end());
  int received = 0;
  for (const Ref<GameObject>& target : targets) {
    // Active state is checked again at delivery, as an earlier receiver may have switched this
    // target off.
    if (target && target->activeInHierarchy_) received += Deliver(target.get(), method, arg);
  }
  // Reported once for the whole subtree, not for each object without the method. An inactive
  // starting object yields no targets and so ends up here as well.
  if (received == 0) ReportNoReceiver(this, method, options);
}

void GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
  SmallList<Ref<GameObject>, 8> targets;
  // The chain of parents is fixed before anything is called, so a receiver that moves an object
  // does not redirect the message. The start may be inactive: active ancestors still get it.
  for (Transform* at = transform_; at; at = at->parent()) targets.Add(at->gameObject());
  int received = 0;
  targets.ForEach([&](const Ref<GameObject>& target) {
    GameObject* object = target.get();
    if (object && object->activeInHierarchy_) received += Deliver(object, method, arg);
  });
  if (received == 0) ReportNoReceiver(this, method, options);
}

// Visits objects in CollectSubtree's order but stops at the first match and builds no list.
// `context` is handed to `accepts` untouched, which lets a plain function pointer carry the value
// sought.
GameObject* GameObject::FirstInSubtree(bool includeInactive, bool (*accepts)(const GameObject&, void*),
                                       void* context) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (accepts(*this, context)) return const_cast<GameObject*>(this);
  for (const Transform* child : transform_->children()) {
    if (GameObject* found = child->gameObject()->FirstInSubtree(includeInactive, accepts, context)) return found;
  }
  return nullptr;
}

GameObject* GameObject::FirstObject(bool includeInactive, bool (*accepts)(const GameObject&, void*), void* context) {
  for (SceneData* scene : SceneRegistry::All()) {
    for (GameObject* root : scene->roots) {
      // Roots being destroyed are passed over together with everything beneath them.
      if (root->destroying_) continue;
      if (GameObject* found = root->FirstInSubtree(includeInactive, accepts, context)) return found;
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
  std::vector<GameObject*> all;
  for (SceneData* scene : SceneRegistry::All()) {
    for (GameObject* root : scene->roots) {
      if (!root->destroying_) root->CollectSubtree(all, includeInactive);
    }
  }
  return all;
}

namespace {

GameObject* FindByPath(std::string_view path) {
  // For "/Level/Door/Handle" the leading slash goes, "Level" has to match a root, and
  // "Door/Handle" is looked up below that root. "/Level" alone can match only a root.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (SceneData* scene : SceneRegistry::All()) {
    for (GameObject* root : scene->roots) {
      if (root->name() != rootName || !root->activeInHierarchy()) continue;
      if (slash == std::string_view::npos) return root;
      Transform* found = root->transform()->Find(path.substr(slash + 1));
      // Several roots may share the name, so a root that lacks the rest of the path, or has it
      // inactive, does not end the search.
      if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
    }
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // Any slash makes it a path that starts at a root; a bare name matches at any depth.
  if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
  // Captures nothing, as it must convert to a function pointer; the name travels through the
  // context argument and outlives the search.
  const auto named = [](const GameObject& object, void* name) {
    return object.name_ == *static_cast<std::string_view*>(name);
  };
  return FirstObject(false, named, &nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  const auto tagged = [](const GameObject& object, void* wanted) {
    return object.tag_ == *static_cast<std::string_view*>(wanted);
  };
  return FirstObject(false, tagged, &tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  // Lists active objects only, in search order; the result is empty when none carries the tag.
  for (GameObject* object : AllObjects(false)) {
    if (object->tag_ == tag) found.push_back(object);
  }
  return found;
}

}  // namespace Engine
