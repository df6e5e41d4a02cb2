#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/StaticInstance.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantiry {

// A part of a pooled object that hears when the object is taken from its pool and given back.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};

// The root component of a pooled template. The parts it notifies are the components of its own
// object that implement IPoolable, collected once at creation.
class AbsPoolableGO : public Engine::Behaviour, public IPoolable {
 public:
  void Awake() override;
  bool activeSelf() const { return gameObject()->activeSelf(); }
  void Spawn();
  void Despawn();

 private:
  std::vector<IPoolable*> m_components;
  int m_componentsLen = 0;
};

// Reuses instances of templates: one pool per template, instances switched off when released.
class SceneObjectPool : public StaticInstance<SceneObjectPool> {
 public:
  // One template's instances, on a pool object named after the template.
  class SimpleObjectPool : public Engine::Behaviour {
   public:
    AbsPoolableGO* prefab() const { return m_prefab.get(); }
    SimpleObjectPool* Init(AbsPoolableGO* prefab);
    // Looks at the one slot under the cursor; an instance in use there makes the pool grow.
    AbsPoolableGO* NextObject(Engine::Vector3 position, Engine::Quaternion rotation);
    // Releases every instance that is switched on (nothing is destroyed).
    void DestroyAll();
    int count() const { return m_len; }

   private:
    AbsPoolableGO* CreateInstance(Engine::Vector3 position, Engine::Quaternion rotation);

    Engine::Ref<AbsPoolableGO> m_prefab;
    int m_len = 0;
    int m_index = 0;
    std::vector<Engine::Ref<AbsPoolableGO>> m_pool;
  };

  static Engine::GameObject* Spawn(Engine::GameObject* original);
  // A template without AbsPoolableGO is instantiated plainly (with a debug warning).
  static Engine::GameObject* Spawn(Engine::GameObject* original, Engine::Vector3 position, Engine::Quaternion rotation);
  template <typename T>
  static T* Spawn(T* original) {
    return Spawn(original, Engine::Vector3(), Engine::Quaternion::identity());
  }
  template <typename T>
  static T* Spawn(T* original, Engine::Vector3 position, Engine::Quaternion rotation) {
    return dynamic_cast<T*>(GetPool(original)->NextObject(position, rotation));
  }
  template <typename T>
  static void Despawn(T* clone) {
    clone->Despawn();
  }
  static void DespawnAll(AbsPoolableGO* original);
  static void DestroyPools();
  static constexpr const char* kContainerName = "_SceneObjectPool";

 private:
  friend class StaticInstance<SceneObjectPool>;
  SceneObjectPool() = default;
  static bool HasPool(AbsPoolableGO* original);
  static SimpleObjectPool* GetPool(AbsPoolableGO* original);

  std::unordered_map<Engine::Ref<AbsPoolableGO>, Engine::Ref<SimpleObjectPool>> m_pools;
  Engine::Ref<Engine::GameObject> m_poolsContainer;
};

namespace Examples {

// Destroys its object one second of game time after it starts.
class NormalInstantiated : public Engine::Behaviour {
 public:
  void Start() override;
};

// Releases itself to its pool one second of game time after each spawn.
class PooledInstantiated : public AbsPoolableGO {
 public:
  void OnSpawn() override;
  void OnDespawn() override {}

 private:
  Engine::Routine DespawnLater();
};

}  // namespace Examples
}  // namespace Vantiry
