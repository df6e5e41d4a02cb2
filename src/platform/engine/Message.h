#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/base/Vector.h"
#include "platform/engine/Object.h"

namespace Engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The kind of value a message carries, or that a named method takes: what TryGet tells apart.
enum class MessageArgKind { None, Bool, Int, Float, Text, Vector2, Vector3, Object, Record };

// The one optional argument of a message, a delayed call or a graph action. Records that are
// none of the plain kinds travel as std::any.
class MessageArg {
 public:
  using Value = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, ObjectRef, std::any>;

  MessageArg() = default;
  MessageArg(bool v) : value_(v) {}
  MessageArg(int v) : value_(v) {}
  MessageArg(float v) : value_(v) {}
  MessageArg(double v) : value_(static_cast<float>(v)) {}
  MessageArg(const char* v) : value_(std::string(v)) {}
  MessageArg(std::string v) : value_(std::move(v)) {}
  MessageArg(Vector2 v) : value_(v) {}
  MessageArg(Vector3 v) : value_(v) {}
  MessageArg(Object* v) : value_(ObjectRef(v)) {}
  template <typename T>
  MessageArg(const Ref<T>& v) : value_(ObjectRef(v.get())) {}
  template <typename T>
  static MessageArg Record(T record) {
    MessageArg arg;
    arg.value_ = std::any(std::move(record));
    return arg;
  }

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  const Value& value() const { return value_; }

  // The argument as P, or false when it does not hold one (an int reads as a float too).
  template <typename P>
  bool TryGet(P& out) const;

 private:
  Value value_;
};

// The kind a parameter of type P reads: an int reads as a float too, and a type that is none of the
// plain kinds takes only a record of that type.
template <typename P>
constexpr MessageArgKind MessageArgKindOf() {
  if constexpr (std::is_same_v<P, bool>) return MessageArgKind::Bool;
  else if constexpr (std::is_same_v<P, int>) return MessageArgKind::Int;
  else if constexpr (std::is_same_v<P, float>) return MessageArgKind::Float;
  else if constexpr (std::is_same_v<P, std::string>) return MessageArgKind::Text;
  else if constexpr (std::is_same_v<P, Vector2>) return MessageArgKind::Vector2;
  else if constexpr (std::is_same_v<P, Vector3>) return MessageArgKind::Vector3;
  else if constexpr (std::is_same_v<P, ObjectRef> || IsRefType<P>::value ||
                     (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>>))
    return MessageArgKind::Object;
  else return MessageArgKind::Record;
}

template <typename P>
bool MessageArg::TryGet(P& out) const {
  if constexpr (std::is_same_v<P, float>) {
    if (auto* i = std::get_if<int>(&value_)) { out = static_cast<float>(*i); return true; }
  }
  if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
                std::is_same_v<P, std::string> || std::is_same_v<P, Vector2> || std::is_same_v<P, Vector3> ||
                std::is_same_v<P, ObjectRef>) {
    if (auto* v = std::get_if<P>(&value_)) { out = *v; return true; }
    return false;
  } else if constexpr (IsRefType<P>::value) {
    if (auto* v = std::get_if<ObjectRef>(&value_)) {
      out = P(dynamic_cast<typename IsRefType<P>::Target*>(v->get()));
      return bool(out) || !*v;
    }
    return false;
  } else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>>) {
    if (auto* v = std::get_if<ObjectRef>(&value_)) {
      out = dynamic_cast<P>(v->get());
      return out != nullptr || !*v;
    }
    return false;
  } else {
    if (auto* v = std::get_if<std::any>(&value_)) {
      if (auto* record = std::any_cast<P>(v)) { out = *record; return true; }
    }
    return false;
  }
}

}  // namespace Engine
