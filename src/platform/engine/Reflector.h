#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/JsonFwd.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
struct TextAsset;
}

namespace Engine {

// How references to objects are written in a file or a copy: scene and template files name
// objects of the same file by local id or path; a copy names objects inside the copy by their
// place in it and everything else by live handle.
class ReferenceContext {
 public:
  virtual ~ReferenceContext() = default;
  virtual bool ResolveObject(const Json& value, GameObject*& out, std::string& error) = 0;
  virtual Json EncodeObject(const GameObject* object) = 0;
};

class Reflector;

namespace ReflectDetail {
template <typename T>
concept Record = !std::is_base_of_v<Component, T> && requires(T& t, Reflector& r) { t.Reflect(r); };

template <typename T>
int IndexAmongType(const GameObject* object, const T* component) {
  int index = 0;
  for (const auto& c : object->components()) {
    if (c.get() == component) return index;
    if (dynamic_cast<const T*>(c.get())) ++index;
  }
  return 0;
}
}  // namespace ReflectDetail

// Reads fields from a component's JSON, or writes them to it. A component's Reflect names each
// field once (reflector.Field("speed", speed)) and serves both directions. Supported: bool,
// integers, float, double, string, vectors, quaternion (euler degrees or x,y,z,w), colour
// ("#RRGGBB[AA]" or [r,g,b,a]), Rect, enums (by name when EnumNames is given), records with
// their own Reflect, std::vector of any of these, Ref<GameObject>, Ref<Component types>,
// TemplateRef and shared_ptr<const TextAsset> (resource paths), LayerMask (a number, a layer
// name or a list of names).
//
// The leaf types have one reader and one writer each, compiled once in Reflector.cpp; only the
// shapes that vary with the type (enums, lists, records, component handles) are templates here,
// and they reach the document through the same compiled helpers, so that a component's Reflect
// costs no JSON code of its own.
class Reflector {
 public:
  enum class Mode { Read, Write };

  Reflector(const Json& source, ReferenceContext* references);
  Reflector(Json& target, ReferenceContext* references);

  bool reading() const { return mode_ == Mode::Read; }
  bool writing() const { return mode_ == Mode::Write; }

  template <typename T>
  void Field(std::string_view name, T& value);

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Keys of the source that no Field named.
  std::vector<std::string> UnknownFields() const;

  // Readers: false, with the reason kept for the field's error, when the value does not fit.
  bool Decode(const Json& json, bool& value);
  bool Decode(const Json& json, char& value);
  bool Decode(const Json& json, signed char& value);
  bool Decode(const Json& json, unsigned char& value);
  bool Decode(const Json& json, short& value);
  bool Decode(const Json& json, unsigned short& value);
  bool Decode(const Json& json, int& value);
  bool Decode(const Json& json, unsigned& value);
  bool Decode(const Json& json, long& value);
  bool Decode(const Json& json, unsigned long& value);
  bool Decode(const Json& json, long long& value);
  bool Decode(const Json& json, unsigned long long& value);
  bool Decode(const Json& json, float& value);
  bool Decode(const Json& json, double& value);
  bool Decode(const Json& json, std::string& value);
  bool Decode(const Json& json, Vector2& value);
  bool Decode(const Json& json, Vector3& value);
  bool Decode(const Json& json, Vector4& value);
  bool Decode(const Json& json, Vector2Int& value);
  bool Decode(const Json& json, Rect& value);
  bool Decode(const Json& json, Quaternion& value);
  bool Decode(const Json& json, Color& value);
  bool Decode(const Json& json, TemplateRef& value);
  bool Decode(const Json& json, LayerMask& value);
  bool Decode(const Json& json, std::shared_ptr<const TextAsset>& value);
  bool Decode(const Json& json, Ref<GameObject>& value);
  template <typename T>
    requires std::is_enum_v<T>
  bool Decode(const Json& json, T& value);
  template <typename T>
  bool Decode(const Json& json, Ref<T>& value);
  template <typename T, typename A>
  bool Decode(const Json& json, std::vector<T, A>& value);
  template <ReflectDetail::Record T>
  bool Decode(const Json& json, T& value);

  // Writers: each replaces `out` with the value's form in a file.
  void Encode(const bool& value, Json& out);
  void Encode(const char& value, Json& out);
  void Encode(const signed char& value, Json& out);
  void Encode(const unsigned char& value, Json& out);
  void Encode(const short& value, Json& out);
  void Encode(const unsigned short& value, Json& out);
  void Encode(const int& value, Json& out);
  void Encode(const unsigned& value, Json& out);
  void Encode(const long& value, Json& out);
  void Encode(const unsigned long& value, Json& out);
  void Encode(const long long& value, Json& out);
  void Encode(const unsigned long long& value, Json& out);
  void Encode(const float& value, Json& out);
  void Encode(const double& value, Json& out);
  void Encode(const std::string& value, Json& out);
  void Encode(const Vector2& value, Json& out);
  void Encode(const Vector3& value, Json& out);
  void Encode(const Vector4& value, Json& out);
  void Encode(const Vector2Int& value, Json& out);
  void Encode(const Rect& value, Json& out);
  void Encode(const Quaternion& value, Json& out);
  void Encode(const Color& value, Json& out);
  void Encode(const TemplateRef& value, Json& out);
  void Encode(const LayerMask& value, Json& out);
  void Encode(const std::shared_ptr<const TextAsset>& value, Json& out);
  void Encode(const Ref<GameObject>& value, Json& out);
  template <typename T>
    requires std::is_enum_v<T>
  void Encode(const T& value, Json& out);
  template <typename T>
  void Encode(const Ref<T>& value, Json& out);
  template <typename T, typename A>
  void Encode(const std::vector<T, A>& value, Json& out);
  template <ReflectDetail::Record T>
  void Encode(const T& value, Json& out);

 private:
  // The source's value for a field still to read; null when absent or after a failure.
  const Json* Begin(std::string_view name);
  void End(std::string_view name, bool decoded);
  // The target's slot for a field being written.
  Json& Slot(std::string_view name);
  void Fail(std::string_view field, std::string_view reason);

  static const std::string* StringIn(const Json& json);
  bool UnknownName(const std::string& name);
  bool DecodeEnumNumber(const Json& json, long long& number);
  static void EncodeName(std::string_view name, Json& out);

  bool DecodeObject(const Json& json, GameObject*& out);
  // The object a component handle names and the component's place among those of its type.
  bool DecodeOwner(const Json& json, GameObject*& object, int& index);
  bool NoSuchComponent(const GameObject& object);
  void EncodeObject(const GameObject* object, int componentIndex, Json& out);
  static void EncodeNull(Json& out);

  bool DecodeListSize(const Json& json, size_t& size);
  static const Json& Item(const Json& list, size_t index);
  bool ItemFailed(size_t index);
  static void MakeList(Json& out);
  static Json& Append(Json& list);

  bool DecodeRecordStart(const Json& json);
  bool DecodeRecordEnd(const Reflector& nested);
  static void MakeRecord(Json& out);

  Mode mode_;
  const Json* source_ = nullptr;
  Json* target_ = nullptr;
  ReferenceContext* references_;
  // The source's values that a field read, by address: every read copies no name, and a source
  // whose values were all read has no unknown field without a look at its names.
  mutable std::vector<const Json*> read_;
  std::string error_;
  std::string reason_;
};

template <typename T>
void Reflector::Field(std::string_view name, T& value) {
  if (mode_ == Mode::Write) {
    Encode(value, Slot(name));
    return;
  }
  if (const Json* json = Begin(name)) End(name, Decode(*json, value));
}

template <typename T>
  requires std::is_enum_v<T>
bool Reflector::Decode(const Json& json, T& value) {
  if constexpr (NamedEnum<T>) {
    if (const std::string* name = StringIn(json)) {
      for (const auto& [enumName, enumValue] : EnumNames<T>::values) {
        if (enumName == *name) return value = enumValue, true;
      }
      return UnknownName(*name);
    }
  }
  long long number = 0;
  if (!DecodeEnumNumber(json, number)) return false;
  value = static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
  return true;
}

template <typename T>
  requires std::is_enum_v<T>
void Reflector::Encode(const T& value, Json& out) {
  if constexpr (NamedEnum<T>) {
    for (const auto& [enumName, enumValue] : EnumNames<T>::values) {
      if (enumValue == value) return EncodeName(enumName, out);
    }
  }
  Encode(static_cast<std::underlying_type_t<T>>(value), out);
}

template <typename T>
bool Reflector::Decode(const Json& json, Ref<T>& value) {
  GameObject* object = nullptr;
  int index = 0;
  if (!DecodeOwner(json, object, index)) return false;
  if (!object) return value = nullptr, true;
  const auto found = object->GetComponents<T>();
  if (index < 0 || index >= static_cast<int>(found.size())) return NoSuchComponent(*object);
  value = found[index];
  return true;
}

template <typename T>
void Reflector::Encode(const Ref<T>& value, Json& out) {
  const T* target = value.get();
  if (!target) return EncodeNull(out);
  EncodeObject(target->gameObject(), ReflectDetail::IndexAmongType<T>(target->gameObject(), target), out);
}

template <typename T, typename A>
bool Reflector::Decode(const Json& json, std::vector<T, A>& value) {
  size_t size = 0;
  if (!DecodeListSize(json, size)) return false;
  std::vector<T, A> items(size);
  for (size_t i = 0; i < size; ++i) {
    if constexpr (std::is_same_v<T, bool>) {
      bool item = false;
      if (!Decode(Item(json, i), item)) return ItemFailed(i);
      items[i] = item;
    } else if (!Decode(Item(json, i), items[i])) {
      return ItemFailed(i);
    }
  }
  value = std::move(items);
  return true;
}

template <typename T, typename A>
void Reflector::Encode(const std::vector<T, A>& value, Json& out) {
  MakeList(out);
  for (const auto& item : value) {
    if constexpr (std::is_same_v<T, bool>) {
      Encode(static_cast<bool>(item), Append(out));
    } else {
      Encode(item, Append(out));
    }
  }
}

template <ReflectDetail::Record T>
bool Reflector::Decode(const Json& json, T& value) {
  if (!DecodeRecordStart(json)) return false;
  Reflector nested(json, references_);
  value.Reflect(nested);
  return DecodeRecordEnd(nested);
}

template <ReflectDetail::Record T>
void Reflector::Encode(const T& value, Json& out) {
  MakeRecord(out);
  Reflector nested(out, references_);
  const_cast<T&>(value).Reflect(nested);
}

}  // namespace Engine
