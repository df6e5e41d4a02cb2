/*
 * Maps component type names and C++ types to shared entries, and uses those entries to call
 * methods by name. Registration fills an entry through Add; Call then goes from a component to its
 * entry, searches that entry and its base chain for the method, and hands what it finds to
 * CallFound, which runs it. Entries are heap-allocated and reused in place, so pointers to them,
 * base links included, stay valid through later registrations.
 */
#include "platform/engine/ComponentRegistry.h"

#include <exception>

namespace Engine {

const ComponentType::Method* ComponentType::FindMethod(std::string_view method) const {
  const uint64_t length = LengthBit(method.size());
  for (const ComponentType* type = this; type; type = type->base) {
    // A clear bit proves the type has no method of this length. A set bit proves nothing, as
    // lengths 3 and 67 share bit 3, so the map still decides.
    if (!(type->methodLengths & length)) continue;
    auto it = type->methods.find(method);
    if (it != type->methods.end()) return &it->second;
  }
  return nullptr;
}

std::optional<MessageArgKind> ComponentType::ParameterOf(std::string_view method) const {
  for (const ComponentType* type = this; type; type = type->base) {
    if (auto it = type->parameters.find(method); it != type->parameters.end()) return it->second;
  }
  // Differs from MessageArgKind::None, which means the method exists and takes no parameter.
  return std::nullopt;
}

ComponentRegistry& ComponentRegistry::instance() {
  // Constant by design: the registration fills it alike every time, and registering again replaces.
  static ComponentRegistry registry;
  return registry;
}

// Passes itself on, because calling instance() from inside this constructor would re-enter the
// static's own initialisation.
ComponentRegistry::ComponentRegistry() { RegisterEngineComponents(*this); }

ComponentType& ComponentRegistry::Add(const std::string& name, std::type_index type, const std::type_info* base) {
  ComponentType* entry = nullptr;
  if (auto it = byType_.find(type); it != byType_.end()) {
    entry = it->second;  // registering again replaces the entry
    // Must come before the reset below, which blanks the name this erase needs.
    byName_.erase(entry->name);
    *entry = ComponentType{};
  } else {
    types_.push_back(std::make_unique<ComponentType>());
    entry = types_.back().get();
  }
  ComponentKind::RegistryChanged();
  entry->name = name;
  entry->type = type;
  if (base) {
    // A base has to be registered first; otherwise the link stays null and the type inherits no
    // named methods.
    entry->base = Find(std::type_index(*base));
    if (!entry->base) Debug::LogError("Component type " + name + " names a base type that is not registered", "Components");
  }
  byName_[name] = entry;
  byType_[type] = entry;
  return *entry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::types() const {
  std::vector<const ComponentType*> all;
  for (const auto& type : types_) all.push_back(type.get());
  return all;
}

CallResult ComponentRegistry::Call(Component& component, std::string_view method, const MessageArg& arg) {
  const ComponentType* type = instance().TypeOf(component);
  const ComponentType::Method* found = type ? type->FindMethod(method) : nullptr;
  if (!found) return CallResult::NoSuchMethod;
  return CallFound(component, *type, *found, method, arg);
}

CallResult ComponentRegistry::CallFound(Component& component, const ComponentType& type,
                                        const ComponentType::Method& found, std::string_view method,
                                        const MessageArg& arg) {
  try {
    const CallResult result = found(component, arg);
    if (result == CallResult::BadArgument) {
      Debug::LogError("Method " + std::string(method) + " of " + type.name + " does not take this argument",
                      component.name());
    }
    return result;
  } catch (const std::exception& e) {
    Debug::LogError("Method " + std::string(method) + " of " + type.name + " failed: " + e.what(), component.name());
    // The method was found, so a failure inside it still counts as a call and is not mistaken for
    // a missing method.
    return CallResult::Called;
  }
}

}  // namespace Engine
