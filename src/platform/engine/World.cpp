/*
 * Runs the life of objects and components: creation, Awake and OnEnable, Start, the per-frame
 * passes, and destruction. Activate registers an enabled behaviour in the lists of the passes its
 * kind takes part in and queues its Start; RunStarts must run before the passes will call it.
 * Destruction is normally asked for with RequestDestroy and carried out by RunPendingDestroys.
 * Callbacks may change the tree and these lists while they are being walked, so the code holds Ref
 * handles, walks copies or indices, and leaves holes that CompactUpdateList closes once no pass is
 * running.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

// A failing callback is reported and the frame goes on, as with any engine.
template <typename Call>
void Guarded(const Component* component, const char* what, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(what) + " failed: " + e.what(), component->name());
  } catch (...) {
    Debug::LogError(std::string(what) + " failed", component->name());
  }
}

// Parents come before their children. RefreshActivation needs that order, and DestroyObjectNow
// walks it backwards to delete children first.
void CollectAll(GameObject* root, std::vector<GameObject*>& out) {
  out.push_back(root);
  for (Transform* child : root->transform()->children()) CollectAll(child->gameObject(), out);
}

}  // namespace

World& World::instance() {
  static World world;
  return world;
}

GameObject* World::CreateObject(std::string name, int sceneHandle) {
  // An unknown scene handle falls back to the active scene, which is made if there is none.
  if (!SceneRegistry::Get(sceneHandle)) sceneHandle = SceneRegistry::EnsureActive();
  auto* object = new GameObject(std::move(name), sceneHandle);
  auto* transform = new Transform();
  object->transform_ = transform;
  object->Attach(std::unique_ptr<Component>(transform));
  SceneRegistry::AddRoot(object);
  if (!activationSuspended()) Activate(transform);
  return object;
}

Component* World::Attach(GameObject* object, std::unique_ptr<Component> component) {
  Component* attached = object->Attach(std::move(component));
  // On an inactive object the component gets its Awake later, when RefreshActivation finds the
  // object active.
  if (!activationSuspended() && object->activeInHierarchy()) Activate(attached);
  return attached;
}

void World::SetSceneOfSubtree(GameObject* object, int sceneHandle) {
  object->sceneHandle_ = sceneHandle;
  for (Transform* child : object->transform()->children()) SetSceneOfSubtree(child->gameObject(), sceneHandle);
}

void World::Activate(Component* component) {
  if (component->destroying_) return;
  // Awake and OnEnable may destroy the component. The handle then reads as null, the cast below
  // gives null, and nothing more is touched.
  const Ref<Component> alive(component);
  if (!component->awoken_) {
    // Set before the call, so an Activate reached from within Awake does not run it twice.
    component->awoken_ = true;
    Guarded(component, "Awake", [&] { component->Awake(); });
  }
  auto* behaviour = dynamic_cast<Behaviour*>(alive.get());
  if (!behaviour || !behaviour->enabled_ || behaviour->enabledState_) return;
  if (!behaviour->gameObject()->activeInHierarchy()) return;  // Awake may have switched it off
  // State and registration come before OnEnable, so a behaviour that disables itself there goes
  // through a full Deactivate.
  behaviour->enabledState_ = true;
  Register(behaviour);
  Guarded(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
  // A behaviour switched off and on again before its Start is still queued from the first time;
  // the flag prevents a second entry.
  if (alive && !behaviour->started_ && !behaviour->startQueued_) {
    behaviour->startQueued_ = true;
    pendingStart_.emplace_back(behaviour);
  }
}

void World::Deactivate(Behaviour* behaviour) {
  // OnDisable runs only after a matching enable. A Start still queued is left in place, and
  // RunStarts passes over it.
  if (!behaviour->enabledState_) return;
  behaviour->enabledState_ = false;
  Unregister(behaviour);
  Guarded(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
}

void World::RefreshActivation(GameObject* root) {
  NoteStructureChange();
  // Activity flows down from the parent; callbacks below may change the tree, so the subtree
  // is taken first and each object is checked again as it comes.
  std::vector<GameObject*> subtree;
  CollectAll(root, subtree);
  std::vector<bool> switchedOff(subtree.size(), false);
  // This first sweep runs no callbacks. The parent's flag is already up to date when a child reads
  // it, as parents come first; the root's own parent lies outside and is taken as it stands.
  for (size_t i = 0; i < subtree.size(); ++i) {
    GameObject* object = subtree[i];
    const Transform* parent = object->transform()->parent();
    const bool active = object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    switchedOff[i] = object->activeInHierarchy_ && !active;
    object->activeInHierarchy_ = active;
  }
  if (activationSuspended()) return;
  // From here callbacks run and may delete objects, so the plain pointers are exchanged for
  // handles.
  const std::vector<Ref<GameObject>> objects(subtree.begin(), subtree.end());
  for (size_t i = 0; i < objects.size(); ++i) {
    const Ref<GameObject>& object = objects[i];
    if (!object || object->destroying_) continue;
    std::vector<Ref<Component>> components;
    // Copied because an Awake may add or remove components of the same object.
    for (const auto& component : object->components_) components.emplace_back(component.get());
    // Read again and not taken from the sweep: an earlier callback may have switched this object
    // meanwhile.
    const bool active = object->activeInHierarchy_;
    for (const Ref<Component>& component : components) {
      if (!component || !object) continue;
      if (active) {
        Activate(component.get());
      } else if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        // As the usual engine does, routines end when their object is switched off, even
        // those of a disabled behaviour.
        if (switchedOff[i]) RoutineRunner::instance().StopAll(behaviour);
        Deactivate(behaviour);
      }
    }
  }
}

void World::SetBehaviourEnabled(Behaviour* behaviour, bool enabled) {
  if (behaviour->enabled_ == enabled) return;
  behaviour->enabled_ = enabled;
  // The flag is stored even so; a later activation reads it and acts on it.
  if (activationSuspended() || behaviour->destroying_) return;
  if (enabled && behaviour->gameObject()->activeInHierarchy()) {
    Activate(behaviour);
  } else if (!enabled) {
    Deactivate(behaviour);
  }
}

// An idle behaviour keeps its place among the members, and so its turn in the order, but has no
// live entry in the awake list that a pass normally walks.
void World::SetBehaviourIdle(Behaviour* behaviour, bool idle) {
  if (behaviour->idle_ == idle) return;
  behaviour->idle_ = idle;
  if (!behaviour->registered_) return;  // enabling wakes it anyway
  for (int pass = 0; pass < kPassCount; ++pass) {
    if (behaviour->passIndex_[pass] < 0) continue;
    PassList& list = passes_[pass];
    int& awakeAt = behaviour->awakeIndex_[pass];
    if (idle) {
      // A hole is enough: the list is made again only when one wakes.
      if (awakeAt >= 0) list.awake[static_cast<size_t>(awakeAt)].behaviour = nullptr;
      awakeAt = -1;
      continue;
    }
    // Inserting now would shift entries under the running walk. Setting awakeEnd to 0 ends that
    // walk after the current call, and RunPass goes on through the members; the awake list is made
    // again later.
    if (list.running > 0) {
      list.awakeStale = true;
      list.wokeWhileRunning = true;
      list.awakeEnd = 0;
    } else if (!list.awakeStale) {
      // The awake ones stay in the order of their places among the members, so a waking one finds
      // its place by search: mostly the hole it left on going idle, else a new entry there.
      const auto at = static_cast<uint32_t>(behaviour->passIndex_[pass]);
      auto it = std::lower_bound(list.awake.begin(), list.awake.end(), at,
                                 [](const PassList::Awake& entry, uint32_t place) { return entry.at < place; });
      const auto index = static_cast<size_t>(it - list.awake.begin());
      awakeAt = static_cast<int>(index);
      if (it != list.awake.end() && it->at == at && !it->behaviour) {
        it->behaviour = behaviour;
        continue;
      }
      list.awake.insert(it, {behaviour, at});
      // Entries after the new one have moved up by one. With awake places 0, 2 and 5, waking
      // member 3 inserts at index 2, and the entry for place 5 now has index 3.
      for (size_t later = index + 1; later < list.awake.size(); ++later) {
        if (Behaviour* moved = list.awake[later].behaviour) ++moved->awakeIndex_[pass];
      }
    }
  }
}

void World::Register(Behaviour* behaviour) {
  const uint8_t passes = ComponentKind::Of(*behaviour).passes();
  // Enabling starts a behaviour awake, whatever it was before it was disabled.
  behaviour->idle_ = false;
  for (int pass = 0; pass < kPassCount; ++pass) {
    // One bit per pass: a mask of 5 enters the behaviour in passes 0 and 2 and leaves pass 1
    // alone.
    if (!(passes & (1u << pass))) continue;
    PassList& list = passes_[pass];
    const auto at = static_cast<uint32_t>(list.members.size());
    behaviour->passIndex_[pass] = static_cast<int>(at);
    behaviour->awakeIndex_[pass] = static_cast<int>(list.awake.size());
    list.awake.push_back({behaviour, at});  // the last place keeps them in order
    list.members.push_back(behaviour);
  }
  behaviour->registered_ = true;
  ++registered_;
}

void World::Unregister(Behaviour* behaviour) {
  if (!behaviour->registered_) return;
  for (int pass = 0; pass < kPassCount; ++pass) {
    int& index = behaviour->passIndex_[pass];
    if (index < 0) continue;
    PassList& list = passes_[pass];
    // Left as a hole, not erased: a pass may be walking this list by index, and the places of the
    // others must hold.
    list.members[index] = nullptr;
    ++list.holes;
    index = -1;
    int& awakeAt = behaviour->awakeIndex_[pass];
    if (awakeAt >= 0) list.awake[static_cast<size_t>(awakeAt)].behaviour = nullptr;
    awakeAt = -1;
  }
  behaviour->registered_ = false;
  --registered_;
}

void World::CompactUpdateList() {
  // Counts the runs of all passes, nested ones too, so places change only after the outermost has
  // ended.
  if (dispatching_ > 0) return;
  for (int pass = 0; pass < kPassCount; ++pass) {
    PassList& list = passes_[pass];
    if (list.holes == 0) {
      if (list.awakeStale) RefreshAwake(pass);
      continue;
    }
    size_t kept = 0;
    // Closes the holes in place and keeps the order: with a hole at place 1 of three, the last
    // member moves from 2 to 1. The write place never overtakes the read place.
    for (Behaviour* behaviour : list.members) {
      if (!behaviour) continue;
      behaviour->passIndex_[pass] = static_cast<int>(kept);
      list.members[kept++] = behaviour;
    }
    list.members.resize(kept);
    list.holes = 0;
    // The awake entries record member places, which have just changed.
    RefreshAwake(pass);
  }
}

// Rebuilds the list from the members in their order, which keeps it sorted by place for the search
// in SetBehaviourIdle. It must not run while a pass is walking the list.
void World::RefreshAwake(int pass) {
  PassList& list = passes_[pass];
  list.awake.clear();
  for (size_t at = 0; at < list.members.size(); ++at) {
    Behaviour* behaviour = list.members[at];
    if (!behaviour) continue;
    behaviour->awakeIndex_[pass] = behaviour->idle_ ? -1 : static_cast<int>(list.awake.size());
    if (!behaviour->idle_) list.awake.push_back({behaviour, static_cast<uint32_t>(at)});
  }
  list.awakeStale = false;
}

size_t World::behaviourCount() const { return registered_; }

void World::RunStarts() {
  // Starts may enable further behaviours; those start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    // A plain pointer is taken out of the vector, as a Start that enables others may make the
    // vector reallocate.
    Behaviour* behaviour = pendingStart_[i].get();
    if (!behaviour) continue;
    // Cleared before the checks, so a behaviour found disabled here loses this turn but is queued
    // again when next enabled.
    behaviour->startQueued_ = false;
    if (behaviour->started_ || !behaviour->enabledState_) continue;
    behaviour->started_ = true;
    Guarded(behaviour, "Start", [&] { behaviour->Start(); });
  }
  pendingStart_.clear();
}

// The per-frame passes call only behaviours that have started; ones enabled during a pass
// wait for their Start at the next frame. A pass walks the awake ones; once one wakes during the
// pass, the rest of it walks every member, so the woken one is called if its turn is to come.
template <typename Call>
void World::RunPass(int pass, const char* what, Call call) {
  PassList& list = passes_[pass];
  auto callIfDue = [&](Behaviour* behaviour) {
    if (behaviour && behaviour->started_ && !behaviour->idle_) Guarded(behaviour, what, [&] { call(behaviour); });
  };
  std::vector<Behaviour*>& members = list.members;
  // Behaviours registered during the pass land at or beyond this count, and beyond awakeEnd, so
  // this run does not reach them.
  const size_t count = members.size();
  ++dispatching_;
  if (list.running > 0) {
    // Run within itself: its awake ones are the outer run's to walk.
    ++list.running;
    for (size_t at = 0; at < count; ++at) callIfDue(members[at]);
    --list.running;
  } else {
    if (list.awakeStale) RefreshAwake(pass);
    list.running = 1;
    list.wokeWhileRunning = false;
    list.awakeEnd = list.awake.size();
    size_t next = 0;
    for (; next < list.awakeEnd; ++next) {
      // A behaviour that went idle or was unregistered earlier in the pass has left a null entry
      // here.
      Behaviour* behaviour = list.awake[next].behaviour;
      if (behaviour && behaviour->started_) Guarded(behaviour, what, [&] { call(behaviour); });
    }
    if (list.wokeWhileRunning) {
      // Goes on just after the last awake entry walked. With awake places 0, 4 and 9, if the call
      // at 4 wakes 2 and 6, the walk resumes at 5: 6 is still called, while 2 waits for the next
      // run.
      for (size_t at = next > 0 ? list.awake[next - 1].at + 1 : 0; at < count; ++at) callIfDue(members[at]);
    }
    list.running = 0;
  }
  --dispatching_;
  CompactUpdateList();
}

void World::RunFixedUpdate() {
  RunPass(kFixedUpdatePass, "FixedUpdate", [](Behaviour* behaviour) { behaviour->FixedUpdate(); });
}
void World::RunUpdate() {
  RunPass(kUpdatePass, "Update", [](Behaviour* behaviour) { behaviour->Update(); });
}
void World::RunLateUpdate() {
  RunPass(kLateUpdatePass, "LateUpdate", [](Behaviour* behaviour) { behaviour->LateUpdate(); });
}

void World::RequestDestroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0.0f) {
    // Due on the game clock, so the wait stands still while timeScale is 0.
    timedDestroy_.push_back({Ref<Object>(object), Time::timeAsDouble() + delaySeconds});
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    // The flag keeps an object asked for twice from being queued twice.
    if (gameObject->destroyRequested_) return;
    gameObject->destroyRequested_ = true;
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component)) {
      Debug::LogError("A Transform cannot be destroyed; destroy its game object instead", component->name());
      return;
    }
    if (component->destroyRequested_) return;
    component->destroyRequested_ = true;
  }
  pendingDestroy_.emplace_back(object);
}

void World::RunTimedDestroys() {
  const double now = Time::timeAsDouble();
  std::vector<Ref<Object>> due;
  // Targets already gone are dropped. A request made at time 10 with a delay of 2 falls due in the
  // first call where the time reads 12 or more.
  std::erase_if(timedDestroy_, [&](const TimedDestroy& entry) {
    if (!entry.target) return true;
    if (entry.due > now) return false;
    due.push_back(entry.target);
    return true;
  });
  for (const Ref<Object>& target : due) RequestDestroy(target.get(), 0.0f);
}

void World::RunPendingDestroys() {
  // OnDestroy may ask for more destruction; it is done in this same pass.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<Object>> batch;
    // The swap leaves an empty list for requests made by OnDestroy, so the batch being walked does
    // not grow; the outer loop then takes the new ones.
    batch.swap(pendingDestroy_);
    for (const Ref<Object>& target : batch) {
      if (target) DestroyNow(target.get());
    }
  }
}

void World::DestroyNow(Object* object) {
  if (!object) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component)) {
      Debug::LogError("A Transform cannot be destroyed; destroy its game object instead", component->name());
      return;
    }
    DestroyComponentNow(component);
  }
}

void World::DestroyComponentNow(Component* component) {
  if (component->destroying_) return;
  // Set before any callback, so a destroy of the same component from within one returns at once
  // and Activate refuses it.
  component->destroying_ = true;
  const Ref<Component> alive(component);
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
    Deactivate(behaviour);
    // Stopped after OnDisable, so routines started there end too.
    RoutineRunner::instance().StopAll(behaviour);
    InvokeScheduler::instance().Cancel(behaviour);
  }
  if (alive && component->awoken_) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
  if (!alive) return;
  GameObject* owner = component->gameObject();
  auto& components = owner->components_;
  // Looked up only now, since OnDestroy may have changed the list. The erase frees the component,
  // so nothing may use it afterwards.
  auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == component; });
  if (it != components.end()) components.erase(it);
}

void World::DestroyObjectNow(GameObject* object) {
  if (object->destroying_) return;
  std::vector<GameObject*> subtree;
  CollectAll(object, subtree);
  // Marked before any callback, so a nested destroy of a member returns at once and
  // RefreshActivation passes over it.
  for (GameObject* member : subtree) member->destroying_ = true;
  // OnDisable for everything first, then OnDestroy, as a scene teardown does.
  std::vector<Ref<Component>> components;
  for (GameObject* member : subtree) {
    for (const auto& component : member->components_) components.emplace_back(component.get());
  }
  for (const Ref<Component>& component : components) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
      Deactivate(behaviour);
      RoutineRunner::instance().StopAll(behaviour);
      InvokeScheduler::instance().Cancel(behaviour);
    }
  }
  for (const Ref<Component>& component : components) {
    Component* c = component.get();
    // Components that never had Awake get no OnDestroy, and those already being destroyed on their
    // own do not get a second one.
    if (c && c->awoken_ && !c->destroying_) {
      c->destroying_ = true;
      Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  const Ref<GameObject> alive(object);
  if (!alive) return;
  Transform* transform = object->transform();
  if (Transform* parent = transform->parent()) {
    auto& siblings = parent->children_;
    // Unlinked by hand, without SetParent, which would make the object a scene root and refresh
    // its activity. The hierarchy stamp and the kept world values must therefore be updated here.
    siblings.erase(std::find(siblings.begin(), siblings.end(), transform));
    transform->parent_ = nullptr;
    ++Transform::hierarchyStamp_;
    transform->MarkMoved();
  } else {
    SceneRegistry::RemoveRoot(object);
  }
  // Children added during OnDestroy go too; deepest first.
  subtree.clear();
  CollectAll(object, subtree);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* member = *it;
    for (auto& component : member->components_) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        // Catches behaviours added or enabled during the callbacks above; without it a pass list
        // would keep a pointer to freed memory.
        Unregister(behaviour);
        RoutineRunner::instance().StopAll(behaviour);
      }
    }
    delete member;
  }
}

void World::DestroyAll() {
  for (SceneData* scene : SceneRegistry::All()) {
    // Copied because destroying a root takes it out of the scene's own list.
    const std::vector<GameObject*> roots = scene->roots;
    for (GameObject* root : roots) DestroyNow(root);
  }
  // Carries out what the OnDestroy calls asked for, before the remaining queues are dropped.
  RunPendingDestroys();
  pendingStart_.clear();
  timedDestroy_.clear();
  CompactUpdateList();
}

}  // namespace Engine
