/*
 * Reuses copies of a prefab instead of creating one per spawn. Spawn finds the prefab's pool
 * through GetPool, which creates it under a shared container when needed, and NextObject hands out
 * an inactive copy or instantiates another. An object counts as free when it is inactive, so
 * Despawn returns it to the pool merely by deactivating it. The container and the map from prefab
 * to pool live in the single SceneObjectPool instance.
 */
#include "core/SceneObjectPool.h"

#include "core/DebugU.h"
#include "core/TypeName.h"
#include "platform/engine/Transform.h"

namespace Vantiry {

void AbsPoolableGO::Awake() {
  for (const auto& component : gameObject()->components()) {
    // The list is gathered once, so an IPoolable component added after Awake gets no spawn or
    // despawn calls.
    if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) m_components.push_back(poolable);
  }
  m_componentsLen = static_cast<int>(m_components.size());
}

void AbsPoolableGO::Spawn() {
  // Activation comes first, so that OnSpawn handlers, such as the one below that starts a
  // coroutine, run on an active object.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  for (int i = 0; i < m_componentsLen; ++i) m_components[i]->OnSpawn();
}

void AbsPoolableGO::Despawn() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  for (int i = 0; i < m_componentsLen; ++i) m_components[i]->OnDespawn();
}

SceneObjectPool::SimpleObjectPool* SceneObjectPool::SimpleObjectPool::Init(AbsPoolableGO* prefab) {
  m_prefab = prefab;
  return this;
}

AbsPoolableGO* SceneObjectPool::SimpleObjectPool::NextObject(Engine::Vector3 position, Engine::Quaternion rotation) {
  AbsPoolableGO* taken = nullptr;
  if (m_len >= 1) {
    AbsPoolableGO* candidate = m_pool[m_index].get();
    // One slot is tested per call, with no search through the rest. If its object is gone or still
    // active, a new copy is made even when another slot is free, which keeps the cost constant.
    if (candidate && !candidate->activeSelf()) {
      taken = candidate;
      taken->transform()->SetPositionAndRotation(position, rotation);
    }
  }
  // The index moves round the pool as it was before any new copy is added. With three entries it
  // goes 0, 1, 2 and back to 0, as 2 + 1 exceeds 2; with an empty pool it stays 0.
  m_index = m_index + 1 > m_len - 1 ? 0 : m_index + 1;
  if (!taken) taken = CreateInstance(position, rotation);
  if (taken) taken->Spawn();
  return taken;
}

AbsPoolableGO* SceneObjectPool::SimpleObjectPool::CreateInstance(Engine::Vector3 position, Engine::Quaternion rotation) {
  AbsPoolableGO* prefab = m_prefab.get();
  if (!prefab) return nullptr;
  Engine::GameObject* copy = Engine::Object::Instantiate(prefab->gameObject(), position, rotation);
  if (!copy) return nullptr;
  copy->transform()->SetParent(transform(), true);
  AbsPoolableGO* instance = copy->GetComponent<AbsPoolableGO>();
  m_pool.emplace_back(instance);
  ++m_len;
  return instance;
}

void SceneObjectPool::SimpleObjectPool::DestroyAll() {
  for (const auto& pooled : m_pool) {
    // Pooled objects are despawned, not destroyed, so they remain available to NextObject.
    if (pooled && pooled->activeSelf()) pooled->Despawn();
  }
}

bool SceneObjectPool::HasPool(AbsPoolableGO* original) {
  SceneObjectPool& pools = instance();
  return pools.m_poolsContainer && pools.m_pools.contains(Engine::Ref<AbsPoolableGO>(original));
}

SceneObjectPool::SimpleObjectPool* SceneObjectPool::GetPool(AbsPoolableGO* original) {
  SceneObjectPool& pools = instance();
  // Pools are children of the container, so once it is gone the map's entries are dropped and
  // everything is rebuilt.
  if (!pools.m_poolsContainer) {
    pools.m_poolsContainer = Engine::GameObject::Create(kContainerName);
    pools.m_pools.clear();
  }
  const Engine::Ref<AbsPoolableGO> key(original);
  // An entry whose pool no longer exists counts as missing and is overwritten below.
  if (const auto it = pools.m_pools.find(key); it != pools.m_pools.end() && it->second) return it->second.get();
  Engine::GameObject* poolObject = Engine::GameObject::Create(original->gameObject()->name(),
                                                              pools.m_poolsContainer->transform());
  SimpleObjectPool* pool = poolObject->AddComponent<SimpleObjectPool>()->Init(original);
  pools.m_pools[key] = pool;
  return pool;
}

Engine::GameObject* SceneObjectPool::Spawn(Engine::GameObject* original) {
  return Spawn(original, Engine::Vector3(), Engine::Quaternion::identity());
}

Engine::GameObject* SceneObjectPool::Spawn(Engine::GameObject* original, Engine::Vector3 position,
                                           Engine::Quaternion rotation) {
  if (auto* poolable = original->GetComponent<AbsPoolableGO>()) {
    // The result is null when the pool has to make a copy and cannot.
    AbsPoolableGO* taken = GetPool(poolable)->NextObject(position, rotation);
    return taken ? taken->gameObject() : nullptr;
  }
  if (DebugU::enabled()) {
    DebugU::LogWarning(TypeName<SceneObjectPool>() + " is trying to instantiate a non Poolable game object;\n"
                       "use Object::Instantiate when a plain instance is meant.");
  }
  return Engine::Object::Instantiate(original, position, rotation);
}

void SceneObjectPool::DespawnAll(AbsPoolableGO* original) {
  // Checking first keeps the subscript below from inserting an empty entry for a prefab that has
  // no pool.
  if (!HasPool(original)) return;
  if (SimpleObjectPool* pool = instance().m_pools[Engine::Ref<AbsPoolableGO>(original)].get()) pool->DestroyAll();
}

void SceneObjectPool::DestroyPools() {
  SceneObjectPool& pools = instance();
  for (const auto& [prefab, pool] : pools.m_pools) {
    if (pool) Engine::Object::Destroy(pool->gameObject());
  }
  // With the map and the container reference cleared, the next GetPool starts afresh with a new
  // container.
  pools.m_pools.clear();
  if (pools.m_poolsContainer) Engine::Object::Destroy(pools.m_poolsContainer.get());
  pools.m_poolsContainer = nullptr;
}

namespace Examples {

void NormalInstantiated::Start() { Engine::Object::Destroy(gameObject(), 1.0f); }

void PooledInstantiated::OnSpawn() { StartCoroutine(DespawnLater()); }

Engine::Routine PooledInstantiated::DespawnLater() {
  co_await Engine::WaitForSeconds{1.0f};
  // Deactivates the object after one second so its pool can hand it out again, where
  // NormalInstantiated destroys its own after the same delay.
  Despawn();
}

}  // namespace Examples
}  // namespace Vantiry
