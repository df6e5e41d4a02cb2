#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Json.h"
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

// Reads fields from a component's JSON, or writes them to it. A component's Reflect names each
// field once (reflector.Field("speed", speed)) and serves both directions. Supported: bool,
// integers, float, double, string, vectors, quaternion (euler degrees or x,y,z,w), colour
// ("#RRGGBB[AA]" or [r,g,b,a]), Rect, enums (by name when EnumNames is given), records with
// their own Reflect, std::vector of any of these, Ref<GameObject>, Ref<Component types>,
// TemplateRef and shared_ptr<const TextAsset> (resource paths), LayerMask (a number, a layer
// name or a list of names).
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

  template <typename T>
  bool Decode(const Json& json, T& value);
  template <typename T>
  Json Encode(const T& value);

 private:
  void Fail(std::string_view field, std::string_view reason);
  bool DecodeObject(const Json& json, GameObject*& out);
  bool DecodeTemplate(const Json& json, TemplateRef& out);
  bool DecodeColor(const Json& json, Color& out);
  bool DecodeQuaternion(const Json& json, Quaternion& out);
  bool DecodeLayerMask(const Json& json, LayerMask& out);
  bool DecodeText(const Json& json, std::shared_ptr<const TextAsset>& out);
  static Json EncodeText(const std::shared_ptr<const TextAsset>& text);
  Json EncodeObject(const GameObject* object, int componentIndex);

  Mode mode_;
  const Json* source_ = nullptr;
  Json* target_ = nullptr;
  ReferenceContext* references_;
  std::unordered_set<std::string> visited_;
  std::string error_;
  std::string reason_;
};

namespace ReflectDetail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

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

template <typename T>
void Reflector::Field(std::string_view name, T& value) {
  if (mode_ == Mode::Write) {
    (*target_)[std::string(name)] = Encode(value);
    return;
  }
  if (!failed()) {
    const std::string key(name);
    visited_.insert(key);
    auto it = source_->find(key);
    if (it == source_->end()) return;  // absent fields keep their default
    reason_.clear();
    if (!Decode(*it, value)) Fail(name, reason_.empty() ? "wrong value type" : reason_);
  }
}

template <typename T>
bool Reflector::Decode(const Json& json, T& value) {
  using ReflectDetail::IsVector;
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return reason_ = "expected true or false", false;
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (json.is_string()) {
        for (const auto& [enumName, enumValue] : EnumNames<T>::values) {
          if (enumName == json.get<std::string>()) return value = enumValue, true;
        }
        return reason_ = "unknown name \"" + json.get<std::string>() + "\"", false;
      }
    }
    if (!json.is_number_integer()) return reason_ = "expected an enumeration name or number", false;
    value = static_cast<T>(json.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) return reason_ = "expected a whole number", false;
    value = json.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return reason_ = "expected a number", false;
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return reason_ = "expected a string", false;
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
    constexpr size_t n = sizeof(T) / sizeof(float);
    if (!json.is_array() || json.size() != n) return reason_ = "expected " + std::to_string(n) + " numbers", false;
    float parts[n];
    for (size_t i = 0; i < n; ++i) {
      if (!json[i].is_number()) return reason_ = "expected " + std::to_string(n) + " numbers", false;
      parts[i] = json[i].get<float>();
    }
    std::memcpy(&value, parts, sizeof(parts));
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer())
      return reason_ = "expected 2 whole numbers", false;
    value = {json[0].get<int>(), json[1].get<int>()};
  } else if constexpr (std::is_same_v<T, Rect>) {
    if (!json.is_array() || json.size() != 4) return reason_ = "expected [x, y, width, height]", false;
    for (const auto& part : json) {
      if (!part.is_number()) return reason_ = "expected [x, y, width, height]", false;
    }
    value = Rect(json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>());
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return DecodeQuaternion(json, value);
  } else if constexpr (std::is_same_v<T, Color>) {
    return DecodeColor(json, value);
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    return DecodeTemplate(json, value);
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    return DecodeLayerMask(json, value);
  } else if constexpr (std::is_same_v<T, std::shared_ptr<const TextAsset>>) {
    return DecodeText(json, value);
  } else if constexpr (IsRefType<T>::value) {
    using Target = typename IsRefType<T>::Target;
    GameObject* object = nullptr;
    if (!DecodeObject(json, object)) return false;
    if (!object) return value = nullptr, true;
    if constexpr (std::is_same_v<Target, GameObject>) {
      value = object;
    } else {
      const int index = json.is_object() && json.contains("index") && json["index"].is_number_integer()
                            ? json["index"].get<int>() : 0;
      const auto found = object->GetComponents<Target>();
      if (index < 0 || index >= static_cast<int>(found.size()))
        return reason_ = "object \"" + object->name() + "\" has no such component", false;
      value = found[index];
    }
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return reason_ = "expected a list", false;
    T items(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        if (!json[i].is_boolean()) return reason_ = "item " + std::to_string(i) + ": expected true or false", false;
        items[i] = json[i].template get<bool>();
      } else if (!Decode(json[i], items[i])) {
        reason_ = "item " + std::to_string(i) + ": " + reason_;
        return false;
      }
    }
    value = std::move(items);
  } else if constexpr (ReflectDetail::Record<T>) {
    if (!json.is_object()) return reason_ = "expected an object", false;
    Reflector nested(json, references_);
    value.Reflect(nested);
    if (nested.failed()) return reason_ = nested.error(), false;
    const auto unknown = nested.UnknownFields();
    if (!unknown.empty()) return reason_ = "unknown field \"" + unknown.front() + "\"", false;
  } else {
    static_assert(sizeof(T) == 0, "Reflector: unsupported field type");
  }
  return true;
}

template <typename T>
Json Reflector::Encode(const T& value) {
  using ReflectDetail::IsVector;
  if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      for (const auto& [enumName, enumValue] : EnumNames<T>::values) {
        if (enumValue == value) return std::string(enumName);
      }
    }
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return Json::array({value.x, value.y});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return Json::array({value.x, value.y, value.z});
  } else if constexpr (std::is_same_v<T, Vector4>) {
    return Json::array({value.x, value.y, value.z, value.w});
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    return Json::array({value.x, value.y});
  } else if constexpr (std::is_same_v<T, Rect>) {
    return Json::array({value.x, value.y, value.width, value.height});
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return Json::array({value.x, value.y, value.z, value.w});
  } else if constexpr (std::is_same_v<T, Color>) {
    return Json::array({value.r, value.g, value.b, value.a});
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    return value ? Json(value.path()) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    return value.value();
  } else if constexpr (std::is_same_v<T, std::shared_ptr<const TextAsset>>) {
    return EncodeText(value);
  } else if constexpr (IsRefType<T>::value) {
    using Target = typename IsRefType<T>::Target;
    const Target* target = value.get();
    if (!target) return nullptr;
    if constexpr (std::is_same_v<Target, GameObject>) {
      return EncodeObject(target, -1);
    } else {
      return EncodeObject(target->gameObject(), ReflectDetail::IndexAmongType<Target>(target->gameObject(), target));
    }
  } else if constexpr (IsVector<T>::value) {
    Json list = Json::array();
    for (const auto& item : value) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        list.push_back(static_cast<bool>(item));
      } else {
        list.push_back(Encode(item));
      }
    }
    return list;
  } else if constexpr (ReflectDetail::Record<T>) {
    Json object = Json::object();
    Reflector nested(object, references_);
    const_cast<T&>(value).Reflect(nested);
    return object;
  } else {
    static_assert(sizeof(T) == 0, "Reflector: unsupported field type");
  }
}

}  // namespace Engine
