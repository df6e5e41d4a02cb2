/*
 * Moves single field values between C++ variables and JSON, in one direction per Reflector:
 * reading from a source or writing to a target. For a read, Begin finds the field, a Decode
 * overload converts it and leaves any complaint in reason_, and End turns that complaint into the
 * error with the field's name. The first error stops all later reads. Writes go through Slot and
 * the Encode overloads, whose output the matching Decode accepts. References to objects are left
 * to the ReferenceContext, and templates and texts are loaded through Resources.
 */
#include "platform/engine/Reflector.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Json.h"
#include "platform/engine/Resources.h"

namespace Engine {

namespace {

// Tests how the number is stored, not its value: 3 is taken, 3.0 is refused. The comma in the
// return sets the reason and then yields false, a form used throughout this file.
template <typename T>
bool DecodeWhole(const Json& json, T& value, std::string& reason) {
  if (!json.is_number_integer()) return reason = "expected a whole number", false;
  value = json.get<T>();
  return true;
}

// Also takes whole numbers, so a float field may be written as 3.
template <typename T>
bool DecodeNumber(const Json& json, T& value, std::string& reason) {
  if (!json.is_number()) return reason = "expected a number", false;
  value = json.get<T>();
  return true;
}

// Vector2/3/4: exactly as many numbers as the vector has parts.
template <typename T>
bool DecodeFloats(const Json& json, T& value, std::string& reason) {
  // The part count comes from the type's size (three floats, 12 bytes, give 3), so T must consist
  // of nothing but floats. The memcpy below relies on the same layout.
  constexpr size_t n = sizeof(T) / sizeof(float);
  if (!json.is_array() || json.size() != n) return reason = "expected " + std::to_string(n) + " numbers", false;
  // Collected aside first, so that a bad last number leaves the value as it was.
  float parts[n];
  for (size_t i = 0; i < n; ++i) {
    if (!json[i].is_number()) return reason = "expected " + std::to_string(n) + " numbers", false;
    parts[i] = json[i].get<float>();
  }
  std::memcpy(&value, parts, sizeof(parts));
  return true;
}

// A colour's or a rotation's three or four numbers over {0, 0, 0, 1}; false when one is not a number.
bool ReadParts(const Json& json, float (&parts)[4]) {
  // The caller has already checked for an array of three or four items; more would run past parts.
  // With three, parts[3] keeps the caller's 1.
  for (size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) return false;
    parts[i] = json[i].get<float>();
  }
  return true;
}

}  // namespace

// A const document means reading. Without a reference context, any object reference other than
// null is refused.
Reflector::Reflector(const Json& source, ReferenceContext* references)
    : mode_(Mode::Read), source_(&source), references_(references) {}

// A document that can be changed means writing. Without a reference context, object references are
// written as null.
Reflector::Reflector(Json& target, ReferenceContext* references)
    : mode_(Mode::Write), target_(&target), references_(references) {}

// Keeps the first failure only, as in: field "speed": expected a number.
void Reflector::Fail(std::string_view field, std::string_view reason) {
  if (failed()) return;
  error_ = "field \"" + std::string(field) + "\": " + std::string(reason);
}

// Finds the keys no Begin call asked for, by comparing the addresses of the values, so the source
// must stay unchanged while this Reflector is in use. The answer means something only after all
// fields were read without an error.
std::vector<std::string> Reflector::UnknownFields() const {
  std::vector<std::string> unknown;
  if (mode_ != Mode::Read || !source_->is_object()) return unknown;
  std::sort(read_.begin(), read_.end());
  // A field may have been asked for twice; without this the count below could match while a key
  // was still unread.
  read_.erase(std::unique(read_.begin(), read_.end()), read_.end());
  // Every address in read_ belongs to a value of the source, so equal counts mean that nothing was
  // left over.
  if (read_.size() == source_->size()) return unknown;
  for (const auto& [key, value] : source_->items()) {
    if (!std::binary_search(read_.begin(), read_.end(), &value)) unknown.push_back(key);
  }
  return unknown;
}

// Null tells the caller to leave the variable alone, either because the field is absent or because
// an earlier one failed. Otherwise the field counts as read, even if its value then turns out to
// be wrong.
const Json* Reflector::Begin(std::string_view name) {
  if (failed()) return nullptr;
  auto it = source_->find(name);
  if (it == source_->end()) return nullptr;  // absent fields keep their default
  read_.push_back(&*it);
  // Otherwise End could report the reason left by an earlier field.
  reason_.clear();
  return &*it;
}

// The general wording is used when a decoder failed without giving a reason.
void Reflector::End(std::string_view name, bool decoded) {
  if (!decoded) Fail(name, reason_.empty() ? "wrong value type" : reason_);
}

// operator[] adds the key when it is missing, and turns a null target into an object.
Json& Reflector::Slot(std::string_view name) { return (*target_)[std::string(name)]; }

// --- Leaf readers -----------------------------------------------------------------------------

bool Reflector::Decode(const Json& json, bool& value) {
  if (!json.is_boolean()) return reason_ = "expected true or false", false;
  value = json.get<bool>();
  return true;
}

bool Reflector::Decode(const Json& json, char& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, signed char& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, unsigned char& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, short& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, unsigned short& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, int& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, unsigned& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, long& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, unsigned long& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, long long& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, unsigned long long& value) { return DecodeWhole(json, value, reason_); }
bool Reflector::Decode(const Json& json, float& value) { return DecodeNumber(json, value, reason_); }
bool Reflector::Decode(const Json& json, double& value) { return DecodeNumber(json, value, reason_); }

bool Reflector::Decode(const Json& json, std::string& value) {
  if (!json.is_string()) return reason_ = "expected a string", false;
  value = json.get<std::string>();
  return true;
}

bool Reflector::Decode(const Json& json, Vector2& value) { return DecodeFloats(json, value, reason_); }
bool Reflector::Decode(const Json& json, Vector3& value) { return DecodeFloats(json, value, reason_); }
bool Reflector::Decode(const Json& json, Vector4& value) { return DecodeFloats(json, value, reason_); }

bool Reflector::Decode(const Json& json, Vector2Int& value) {
  // Both parts are checked before either is used: [3, 4] passes, [3, 4.5] does not.
  if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer())
    return reason_ = "expected 2 whole numbers", false;
  value = {json[0].get<int>(), json[1].get<int>()};
  return true;
}

bool Reflector::Decode(const Json& json, Rect& value) {
  if (!json.is_array() || json.size() != 4) return reason_ = "expected [x, y, width, height]", false;
  for (const auto& part : json) {
    if (!part.is_number()) return reason_ = "expected [x, y, width, height]", false;
  }
  value = Rect(json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>());
  return true;
}

// The length decides the meaning: [0, 90, 0] is a turn in degrees, [0, 0, 0, 1] a quaternion. Four
// numbers are normalized, so values rounded in a file still give a unit rotation.
bool Reflector::Decode(const Json& json, Quaternion& value) {
  if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
    reason_ = "expected euler degrees [x, y, z] or a quaternion [x, y, z, w]";
    return false;
  }
  float parts[4] = {0, 0, 0, 1};
  if (!ReadParts(json, parts)) {
    reason_ = "expected numbers";
    return false;
  }
  value = json.size() == 3 ? Quaternion::Euler(parts[0], parts[1], parts[2])
                           : Quaternion(parts[0], parts[1], parts[2], parts[3]).normalized();
  return true;
}

// Takes a hex string or a list of numbers. A list of three gets alpha 1, and its numbers are
// passed on without clamping.
bool Reflector::Decode(const Json& json, Color& value) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) {
      reason_ = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
      return false;
    }
    value = *parsed;
    return true;
  }
  if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
    reason_ = "expected a colour [r, g, b] or [r, g, b, a]";
    return false;
  }
  float parts[4] = {0, 0, 0, 1};
  if (!ReadParts(json, parts)) {
    reason_ = "expected a colour [r, g, b] or [r, g, b, a]";
    return false;
  }
  value = Color(parts[0], parts[1], parts[2], parts[3]);
  return true;
}

// Null clears the reference. Any other value must name a template that loads now, so a wrong path
// is reported while the field is being read; the old reference stays when it fails.
bool Reflector::Decode(const Json& json, TemplateRef& value) {
  if (json.is_null()) {
    value = {};
    return true;
  }
  if (!json.is_string()) {
    reason_ = "expected a template path";
    return false;
  }
  auto loaded = Resources::LoadTemplate(json.get<std::string>());
  if (!loaded) {
    reason_ = "no template \"" + json.get<std::string>() + "\"";
    return false;
  }
  value = TemplateRef(std::move(loaded));
  return true;
}

bool Reflector::Decode(const Json& json, LayerMask& value) {
  if (json.is_number_integer()) {
    // Goes through 64 bits so that a mask may be given signed or unsigned: 4294967295 and -1 both
    // set all 32 bits.
    value = LayerMask(static_cast<int32_t>(json.get<int64_t>()));
    return true;
  }
  // One name is treated as a list of one. An empty list is valid and gives mask 0.
  std::vector<std::string> names;
  if (json.is_string()) {
    names.push_back(json.get<std::string>());
  } else if (json.is_array()) {
    for (const Json& name : json) {
      if (!name.is_string()) {
        reason_ = "expected a layer mask number, a layer name or a list of layer names";
        return false;
      }
      names.push_back(name.get<std::string>());
    }
  } else {
    reason_ = "expected a layer mask number, a layer name or a list of layer names";
    return false;
  }
  uint32_t mask = 0;
  for (const std::string& name : names) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
      reason_ = "no layer \"" + name + "\"";
      return false;
    }
    // Layers 3 and 5 give 8 | 32 = 40. The shift is unsigned so that layer 31 fits as well.
    mask |= uint32_t(1) << layer;
  }
  value = LayerMask(static_cast<int32_t>(mask));
  return true;
}

bool Reflector::Decode(const Json& json, std::shared_ptr<const TextAsset>& value) {
  if (json.is_null()) {
    value.reset();
    return true;
  }
  if (!json.is_string()) {
    reason_ = "expected a text resource path";
    return false;
  }
  // Assigned before the check, so unlike a template reference, the variable is empty after a
  // failed load.
  value = Resources::LoadText(json.get<std::string>());
  if (!value) {
    reason_ = "no text resource \"" + json.get<std::string>() + "\"";
    return false;
  }
  return true;
}

bool Reflector::Decode(const Json& json, Ref<GameObject>& value) {
  // Decoded into a local, so a failed lookup leaves the handle as it was, while a JSON null
  // empties it.
  GameObject* object = nullptr;
  if (!DecodeObject(json, object)) return false;
  value = object;
  return true;
}

// --- Leaf writers -----------------------------------------------------------------------------

void Reflector::Encode(const bool& value, Json& out) { out = value; }
// Stored as a number, not as a one-letter string, which is what the reader for char expects.
void Reflector::Encode(const char& value, Json& out) { out = value; }
void Reflector::Encode(const signed char& value, Json& out) { out = value; }
void Reflector::Encode(const unsigned char& value, Json& out) { out = value; }
void Reflector::Encode(const short& value, Json& out) { out = value; }
void Reflector::Encode(const unsigned short& value, Json& out) { out = value; }
void Reflector::Encode(const int& value, Json& out) { out = value; }
void Reflector::Encode(const unsigned& value, Json& out) { out = value; }
void Reflector::Encode(const long& value, Json& out) { out = value; }
void Reflector::Encode(const unsigned long& value, Json& out) { out = value; }
void Reflector::Encode(const long long& value, Json& out) { out = value; }
void Reflector::Encode(const unsigned long long& value, Json& out) { out = value; }
void Reflector::Encode(const float& value, Json& out) { out = value; }
void Reflector::Encode(const double& value, Json& out) { out = value; }
void Reflector::Encode(const std::string& value, Json& out) { out = value; }
void Reflector::Encode(const Vector2& value, Json& out) { out = Json::array({value.x, value.y}); }
void Reflector::Encode(const Vector3& value, Json& out) { out = Json::array({value.x, value.y, value.z}); }
void Reflector::Encode(const Vector4& value, Json& out) { out = Json::array({value.x, value.y, value.z, value.w}); }
void Reflector::Encode(const Vector2Int& value, Json& out) { out = Json::array({value.x, value.y}); }

void Reflector::Encode(const Rect& value, Json& out) {
  out = Json::array({value.x, value.y, value.width, value.height});
}

// Always four numbers, so reading takes the quaternion branch and nothing passes through euler
// angles.
void Reflector::Encode(const Quaternion& value, Json& out) {
  out = Json::array({value.x, value.y, value.z, value.w});
}

void Reflector::Encode(const Color& value, Json& out) { out = Json::array({value.r, value.g, value.b, value.a}); }

// Only the path is stored; reading loads the template again from it.
void Reflector::Encode(const TemplateRef& value, Json& out) {
  out = value ? Json(value.path()) : Json(nullptr);
}

// Written as the number even when it was read from layer names.
void Reflector::Encode(const LayerMask& value, Json& out) { out = value.value(); }

void Reflector::Encode(const std::shared_ptr<const TextAsset>& value, Json& out) {
  out = value ? Json(value->path) : Json(nullptr);
}

void Reflector::Encode(const Ref<GameObject>& value, Json& out) {
  const GameObject* target = value.get();
  // A handle whose object has been destroyed reads null here and is written as null.
  if (!target) return EncodeNull(out);
  // With -1, no "index" is added, as the reference means the object itself.
  EncodeObject(target, -1, out);
}

// --- Helpers of the templates -----------------------------------------------------------------

const std::string* Reflector::StringIn(const Json& json) { return json.get_ptr<const std::string*>(); }

// Returns false, as do NoSuchComponent and ItemFailed, so that a caller can set the reason and
// fail in one statement.
bool Reflector::UnknownName(const std::string& name) {
  reason_ = "unknown name \"" + name + "\"";
  return false;
}

bool Reflector::DecodeEnumNumber(const Json& json, long long& number) {
  if (!json.is_number_integer()) return reason_ = "expected an enumeration name or number", false;
  number = json.get<long long>();
  return true;
}

void Reflector::EncodeName(std::string_view name, Json& out) { out = std::string(name); }

// A JSON null succeeds with a null object, even without a reference context. Callers must
// therefore check the pointer as well as the result.
bool Reflector::DecodeObject(const Json& json, GameObject*& out) {
  out = nullptr;
  if (json.is_null()) return true;
  if (!references_) {
    reason_ = "object references are not allowed here";
    return false;
  }
  return references_->ResolveObject(json, out, reason_);
}

bool Reflector::DecodeOwner(const Json& json, GameObject*& object, int& index) {
  if (!DecodeObject(json, object)) return false;
  // A missing "index", or one that is not a whole number, counts as 0. The contains test has to
  // come first, because operator[] on a const Json requires the key to exist.
  index = json.is_object() && json.contains("index") && json["index"].is_number_integer() ? json["index"].get<int>()
                                                                                           : 0;
  return true;
}

bool Reflector::NoSuchComponent(const GameObject& object) {
  reason_ = "object \"" + object.name() + "\" has no such component";
  return false;
}

void Reflector::EncodeObject(const GameObject* object, int componentIndex, Json& out) {
  if (!references_ || !object) return EncodeNull(out);
  out = references_->EncodeObject(object);
  // Index 0 is left out because DecodeOwner assumes it: index 2 gives {"object": "#3", "index":
  // 2}, index 0 just {"object": "#3"}. A context may return something other than an object, which
  // could not take the key.
  if (componentIndex > 0 && out.is_object()) out["index"] = componentIndex;
}

void Reflector::EncodeNull(Json& out) { out = nullptr; }

bool Reflector::DecodeListSize(const Json& json, size_t& size) {
  if (!json.is_array()) return reason_ = "expected a list", false;
  size = json.size();
  return true;
}

const Json& Reflector::Item(const Json& list, size_t index) { return list[index]; }

// Puts the position, counted from 0, in front of the item's own reason: "item 2: expected a
// number". Lists within lists build up a path this way.
bool Reflector::ItemFailed(size_t index) {
  reason_ = "item " + std::to_string(index) + ": " + reason_;
  return false;
}

void Reflector::MakeList(Json& out) { out = Json::array(); }

// The reference is valid only until the next Append to the same list, which may move the items, so
// each item must be filled before the next is added.
Json& Reflector::Append(Json& list) {
  list.push_back(nullptr);
  return list.back();
}

bool Reflector::DecodeRecordStart(const Json& json) {
  if (!json.is_object()) return reason_ = "expected an object", false;
  return true;
}

// Closes a record that was read by its own Reflector and hands that one's error up as the reason
// here. Inside a list this can end as: field "waves": item 1: field "count": expected a whole
// number.
bool Reflector::DecodeRecordEnd(const Reflector& nested) {
  // Checked before the unknown fields: after an error the remaining fields are never read and
  // would all look unknown.
  if (nested.failed()) return reason_ = nested.error(), false;
  const auto unknown = nested.UnknownFields();
  // Only the first unknown field is named, but one is enough to refuse the record, so a misspelt
  // key is not silently ignored.
  if (!unknown.empty()) return reason_ = "unknown field \"" + unknown.front() + "\"", false;
  return true;
}

void Reflector::MakeRecord(Json& out) { out = Json::object(); }

}  // namespace Engine
