#include "platform/engine/ComponentKind.h"

#include <memory>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace Engine {
namespace {

// Constant by design: one entry per C++ type, which answers for it the same in every run.
std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>>& Kinds() {
  static std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
  return kinds;
}

}  // namespace

ComponentKind& ComponentKind::Lookup(const Component& component) {
  std::unique_ptr<ComponentKind>& kind = Kinds()[std::type_index(typeid(component))];
  if (!kind) kind.reset(new ComponentKind(typeid(component)));
  component.kind_ = kind.get();
  return *kind;
}

size_t ComponentKind::NextQuery() {
  static size_t next = 0;  // kept by design: a query's number is never given twice
  return next++;
}

void ComponentKind::Resolve() const {
  registered_ = ComponentRegistry::instance().Find(type_);
  contacts_ = registered_ ? registered_->contacts : static_cast<uint8_t>(AllContacts);
  passes_ = registered_ ? registered_->passes : static_cast<uint8_t>(AllPasses);
  resolvedAt_ = registrations_;
}

}  // namespace Engine
