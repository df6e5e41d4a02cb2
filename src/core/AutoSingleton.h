#pragma once

#include <string>

#include "core/DebugU.h"
#include "core/TypeName.h"
#include "core/VantiryClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantiry {

// Base of a component that makes its own object, "_" + its class name, on first use and keeps
// it across scenes.
template <typename T>
class AutoSingleton : public Engine::Behaviour {
 public:
  static T* instance() {
    if (!m_instance) m_instance = Engine::GameObject::FindObjectOfType<T>();
    if (!m_instance) {
      Engine::GameObject* host = Engine::GameObject::Create("_" + TypeName<T>());
      m_instance = host->AddComponent<T>();
      Engine::Object::DontDestroyOnLoad(host);
      if (DebugU::enabled()) {
        DebugU::Log(LogPrefix() + " An instance of " + TypeName<T>() + " has been instantiated as " + host->name() + ";");
      }
    }
    return m_instance.get();
  }

  // Destroys the component (its object stays); the next `instance` makes a fresh object.
  void Dispose() {
    if (T* current = m_instance.get()) {
      Engine::Object::Destroy(current);
      if (DebugU::enabled()) DebugU::LogWarning(LogPrefix() + " An instance of " + TypeName<T>() + " has been disposed;");
    }
  }

  void OnDestroy() override {
    if (m_instance.get() == this) m_instance = nullptr;
  }

 protected:
  static std::string LogPrefix() {
    using Internal::ObjectExtensions;
    return "[" + ObjectExtensions::GetClassLogPrefix(typeid(AutoSingleton), EnclosingType::None) + "<" +
           ObjectExtensions::GetClassLogPrefix(typeid(T), EnclosingType::None) + ">]";
  }

 private:
  static bool hasInstance() { return static_cast<bool>(m_instance); }
  static inline Engine::Ref<T> m_instance;
};

}  // namespace Vantiry
