#pragma once

#include <cstdint>
#include <string>

#include "core/DebugU.h"
#include "core/TypeName.h"
#include "core/VantiryClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Vantiry {

// Base of scene components of which one lives at a time. The one placed in the scene registers
// itself at its creation step (or earlier, when someone asks for `instance` first); a second one
// destroys its whole object.
template <typename T>
class Singleton : public Engine::Behaviour {
 public:
  static T* instance() {
    // A scene without one asks often (hooks from every unit, every step): search again only
    // once the scene has changed since the last search found none, and not at all while no T
    // exists (units being built ask, and each component they attach changes the scene).
    if (!m_instance && missStamp_ != Engine::World::structureStamp()) {
      m_instance = existing_ > 0 ? Engine::GameObject::FindObjectOfType<T>() : nullptr;
      if (!m_instance) missStamp_ = Engine::World::structureStamp();
    }
    // Asked every frame by some callers: said once for each type.
    if (!m_instance && DebugU::enabled()) {
      DebugU::LogWarningOnce("Singleton missing " + TypeName<T>(),
                             LogPrefix() + " An instance of " + TypeName<T>() + " is needed in the scene, but there is none.");
    }
    return m_instance.get();
  }
  static bool hasInstance() { return static_cast<bool>(m_instance); }

  Singleton() { ++existing_; }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  ~Singleton() override { --existing_; }

  void Awake() override { InitSinglenton(false); }
  void OnDestroy() override {
    if (m_instance.get() == this) m_instance = nullptr;
  }

 protected:
  // False when this component is not the registered one (a duplicate is destroyed, object and all).
  bool InitSinglenton(bool dontDestroy) {
    if (T* registered = m_instance.get()) {
      if (registered == this) return false;
      if (DebugU::enabled()) {
        DebugU::LogWarning(LogPrefix() + " An instance of " + TypeName<T>() + " already exist as " +
                           registered->gameObject()->name() + ";");
      }
      Engine::Object::Destroy(gameObject());
      return false;
    }
    m_instance = gameObject()->template GetComponent<T>();
    if (dontDestroy) Engine::Object::DontDestroyOnLoad(gameObject());
    return true;
  }

  static std::string LogPrefix() {
    using Internal::ObjectExtensions;
    return "[" + ObjectExtensions::GetClassLogPrefix(typeid(Singleton), EnclosingType::None) + "<" +
           ObjectExtensions::GetClassLogPrefix(typeid(T), EnclosingType::None) + ">]";
  }

 private:
  static inline Engine::Ref<T> m_instance;
  static inline uint64_t missStamp_ = ~uint64_t{0};
  static inline int existing_ = 0;  // constructed and not yet destroyed, subclasses included
};

}  // namespace Vantiry
