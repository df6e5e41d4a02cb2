#pragma once

#include <memory>
#include <string>

#include "core/DebugU.h"
#include "core/VantiryClass.h"

namespace Vantiry {

// Base of a plain object made on first use and kept for the process. Subclasses publish their
// own accessors; a subclass with a private constructor befriends StaticInstance<T>.
template <typename T>
class StaticInstance {
 public:
  virtual ~StaticInstance() = default;

 protected:
  StaticInstance() = default;

  static T& instance() {
    if (!m_instance) {
      m_instance.reset(new T());
      m_instance->Instantiated();
    }
    return *m_instance;
  }
  static bool hasInstance() { return m_instance != nullptr; }

  // Runs once the whole object, the subclass's fields included, is built.
  virtual void OnInstantiated() {}

 private:
  void Instantiated() {
    if (DebugU::enabled()) {
      using Internal::ObjectExtensions;
      DebugU::Log("[" + ObjectExtensions::GetClassLogPrefix(typeid(StaticInstance), EnclosingType::None) + "<" +
                  ObjectExtensions::GetObjectClassLogPrefix(*this, EnclosingType::None) + ">] Instantiated");
    }
    OnInstantiated();
  }

  // Kept by design: each subclass's own reset puts its instance's state back.
  static inline std::unique_ptr<T> m_instance;
};

}  // namespace Vantiry
