#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NameHash.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentKind.h"
#include "platform/engine/Message.h"
#include "platform/engine/Routine.h"

namespace Engine {

enum class CallResult { Called, NoSuchMethod, BadArgument };

// The frame passes T overrides, read as ContactsOf reads the contact calls: where T leaves a pass
// to Behaviour, its member pointer is still Behaviour's, and the pass need not call it.
template <typename T>
constexpr uint8_t PassesOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    using Empty = void (Behaviour::*)();
    using K = ComponentKind;
    return static_cast<uint8_t>((std::is_same_v<decltype(&T::FixedUpdate), Empty> ? 0 : K::FixedUpdatePass) |
                                (std::is_same_v<decltype(&T::Update), Empty> ? 0 : K::UpdatePass) |
                                (std::is_same_v<decltype(&T::LateUpdate), Empty> ? 0 : K::LateUpdatePass));
  }
}

// One component type: its name in files, how to make one, and the methods that messages,
// delayed calls and graph actions may call by name.
struct ComponentType {
  using Method = std::function<CallResult(Component&, const MessageArg&)>;

  std::string name;
  std::type_index type = typeid(void);
  const ComponentType* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::unordered_map<std::string, Method, NameHash, std::equal_to<>> methods;
  // The kind of argument each method takes (None for a method without a parameter): for checks of
  // the names and arguments that files and code send, not for the calls themselves.
  std::unordered_map<std::string, MessageArgKind, NameHash, std::equal_to<>> parameters;
  // Bit (length % 64) set for each method's name: most types a message meets lack the method,
  // and most are told so without hashing the name.
  uint64_t methodLengths = 0;
  uint8_t contacts = ComponentKind::AllContacts;  // the contact calls the type overrides
  uint8_t passes = ComponentKind::AllPasses;  // the frame passes the type overrides

  // This type's method or the nearest base type's.
  const Method* FindMethod(std::string_view method) const;
  // The kind that method takes, found as FindMethod finds it; empty when no type offers it.
  std::optional<MessageArgKind> ParameterOf(std::string_view method) const;
  static uint64_t LengthBit(size_t length) { return uint64_t{1} << (length % 64); }
};

// Every component type a file may name. Each layer lists its types in one registry file
// (the engine's is EngineComponents.cpp); the game calls their Register functions at start-up.
class ComponentRegistry {
 public:
  template <typename T>
  class Builder {
   public:
    explicit Builder(ComponentType& type) : type_(type) {}
    // A member function with no parameter or one parameter; a returned Routine is started on
    // the component.
    template <typename F>
    Builder& Method(std::string name, F function) {
      type_.methodLengths |= ComponentType::LengthBit(name.size());
      type_.parameters[name] = ParameterKind(function);
      type_.methods[std::move(name)] = Adapt(function);
      return *this;
    }

   private:
    template <typename R, typename C>
    static MessageArgKind ParameterKind(R (C::*)()) {
      return MessageArgKind::None;
    }
    template <typename R, typename C>
    static MessageArgKind ParameterKind(R (C::*)() const) {
      return MessageArgKind::None;
    }
    template <typename R, typename C, typename P>
    static MessageArgKind ParameterKind(R (C::*)(P)) {
      return MessageArgKindOf<std::remove_cvref_t<P>>();
    }
    template <typename R, typename C>
    static ComponentType::Method Adapt(R (C::*function)()) {
      return [function](Component& c, const MessageArg&) { return Finish<R>(c, [&] { return (static_cast<T&>(c).*function)(); }); };
    }
    template <typename R, typename C>
    static ComponentType::Method Adapt(R (C::*function)() const) {
      return [function](Component& c, const MessageArg&) { return Finish<R>(c, [&] { return (static_cast<T&>(c).*function)(); }); };
    }
    template <typename R, typename C, typename P>
    static ComponentType::Method Adapt(R (C::*function)(P)) {
      return [function](Component& c, const MessageArg& arg) {
        std::remove_cvref_t<P> value{};
        if (!arg.empty() && !arg.TryGet(value)) return CallResult::BadArgument;
        return Finish<R>(c, [&] { return (static_cast<T&>(c).*function)(value); });
      };
    }
    template <typename R, typename Call>
    static CallResult Finish(Component& c, Call&& call) {
      if constexpr (std::is_same_v<R, Routine>) {
        Routine routine = call();
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) behaviour->StartCoroutine(std::move(routine));
      } else {
        call();
      }
      return CallResult::Called;
    }
    ComponentType& type_;
  };

  static ComponentRegistry& instance();

  // Registers T under `name`; Base (a registered type) lends its named methods to T.
  template <typename T, typename Base = void>
  Builder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType& type = Add(name, typeid(T), std::is_void_v<Base> ? nullptr : &typeid(Base));
    type.contacts = ContactsOf<T>();
    type.passes = PassesOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      type.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    return Builder<T>(type);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  const ComponentType* TypeOf(const Component& component) const { return ComponentKind::Of(component).registered(); }
  std::vector<const ComponentType*> types() const;

  // "Call method NAME with ARG on component C", as messages, delayed calls and graph actions do.
  static CallResult Call(Component& component, std::string_view method, const MessageArg& arg = {});
  // The same, with the method already found on the component's type, as a message's delivery has it.
  static CallResult CallFound(Component& component, const ComponentType& type, const ComponentType::Method& found,
                              std::string_view method, const MessageArg& arg);

 private:
  ComponentRegistry();
  ComponentType& Add(const std::string& name, std::type_index type, const std::type_info* base);

  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
