#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;

// The engine's live objects and their lifecycle: creation and activation (Awake, OnEnable),
// the per-frame call lists, deferred and timed destruction (OnDisable, OnDestroy). The engine
// loop drives the phases in its frame order; game code reaches this through GameObject,
// Behaviour and Object.
class World {
 public:
  static World& instance();

  GameObject* CreateObject(std::string name, int sceneHandle);
  Component* Attach(GameObject* object, std::unique_ptr<Component> component);

  // Runs Awake / OnEnable / OnDisable for a subtree whose active state may have changed.
  void RefreshActivation(GameObject* root);
  void SetBehaviourEnabled(Behaviour* behaviour, bool enabled);
  void SetBehaviourIdle(Behaviour* behaviour, bool idle);

  static void SetSceneOfSubtree(GameObject* object, int sceneHandle);
  void RequestDestroy(Object* object, float delaySeconds);
  void DestroyNow(Object* object);

  // While suspended, new objects and components wait for Activate before Awake (scene loads,
  // templates, copies are built whole first, so references between them are set).
  void SuspendActivation() { ++suspended_; }
  void ResumeActivation() { --suspended_; }
  bool activationSuspended() const { return suspended_ > 0; }

  // Frame phases, in the order EngineLoop::RunFrame calls them.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunTimedDestroys();
  void RunPendingDestroys();

  // Counts what could make a search by type find more than before: a component attached, an
  // object's activity changed. A search that found nothing need not run again until it moves.
  static uint64_t structureStamp() { return structureStamp_; }
  static void NoteStructureChange() { ++structureStamp_; }

  // Destroys every object of every scene, kept ones too (end of a run, test fixtures).
  void DestroyAll();
  size_t behaviourCount() const;
  bool inFrame() const { return inFrame_; }
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

 private:
  static inline uint64_t structureStamp_ = 0;  // kept by design: stamps only grow, so none is met twice
  World() = default;
  void Activate(Component* component);
  void Deactivate(Behaviour* behaviour);
  void Register(Behaviour* behaviour);
  void Unregister(Behaviour* behaviour);
  void CompactUpdateList();
  template <typename Call>
  void RunPass(int pass, const char* what, Call call);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);

  struct TimedDestroy {
    Ref<Object> target;
    double due;
  };

  // Per frame pass, in the order of enabling, the behaviours whose type overrides it: a pass
  // calls no one that would do nothing (most components leave most passes alone).
  struct PassList {
    std::vector<Behaviour*> members;  // null where one left during a pass
    size_t holes = 0;
    // Those not idle, in the same order, with their places in members: a pass walks these alone.
    // One going idle leaves a hole here at once; one waking makes the list stale, to be made again
    // before the next pass, and sends the rest of a running pass through every member.
    struct Awake {
      Behaviour* behaviour;  // null where one went idle or left
      uint32_t at;
    };
    std::vector<Awake> awake;
    bool awakeStale = false;
    int running = 0;
    bool wokeWhileRunning = false;
    size_t awakeEnd = 0;  // how far a running pass walks the awake ones; 0 once one woke
  };
  void RefreshAwake(int pass);
  enum { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kPassCount };
  PassList passes_[kPassCount];
  size_t registered_ = 0;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<TimedDestroy> timedDestroy_;
  int suspended_ = 0;
  int dispatching_ = 0;
  bool inFrame_ = false;
};

// Runs a batch of creation with activation held back, then activates the roots.
class ActivationBatch {
 public:
  ActivationBatch() { World::instance().SuspendActivation(); }
  ~ActivationBatch() { World::instance().ResumeActivation(); }
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace Engine
