#include "platform/engine/Reflector.h"

#include "platform/engine/Resources.h"

namespace Engine {

Reflector::Reflector(const Json& source, ReferenceContext* references)
    : mode_(Mode::Read), source_(&source), references_(references) {}

Reflector::Reflector(Json& target, ReferenceContext* references)
    : mode_(Mode::Write), target_(&target), references_(references) {}

void Reflector::Fail(std::string_view field, std::string_view reason) {
  if (failed()) return;
  error_ = "field \"" + std::string(field) + "\": " + std::string(reason);
}

std::vector<std::string> Reflector::UnknownFields() const {
  std::vector<std::string> unknown;
  if (mode_ != Mode::Read || !source_->is_object()) return unknown;
  for (const auto& [key, value] : source_->items()) {
    if (!visited_.contains(key)) unknown.push_back(key);
  }
  return unknown;
}

bool Reflector::DecodeObject(const Json& json, GameObject*& out) {
  out = nullptr;
  if (json.is_null()) return true;
  if (!references_) {
    reason_ = "object references are not allowed here";
    return false;
  }
  return references_->ResolveObject(json, out, reason_);
}

Json Reflector::EncodeObject(const GameObject* object, int componentIndex) {
  if (!references_ || !object) return nullptr;
  Json encoded = references_->EncodeObject(object);
  if (componentIndex > 0 && encoded.is_object()) encoded["index"] = componentIndex;
  return encoded;
}

bool Reflector::DecodeTemplate(const Json& json, TemplateRef& out) {
  if (json.is_null()) {
    out = {};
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
  out = TemplateRef(std::move(loaded));
  return true;
}

bool Reflector::DecodeColor(const Json& json, Color& out) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) {
      reason_ = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
      return false;
    }
    out = *parsed;
    return true;
  }
  if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
    reason_ = "expected a colour [r, g, b] or [r, g, b, a]";
    return false;
  }
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) {
      reason_ = "expected a colour [r, g, b] or [r, g, b, a]";
      return false;
    }
    parts[i] = json[i].get<float>();
  }
  out = Color(parts[0], parts[1], parts[2], parts[3]);
  return true;
}

bool Reflector::DecodeQuaternion(const Json& json, Quaternion& out) {
  if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
    reason_ = "expected euler degrees [x, y, z] or a quaternion [x, y, z, w]";
    return false;
  }
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number()) {
      reason_ = "expected numbers";
      return false;
    }
    parts[i] = json[i].get<float>();
  }
  out = json.size() == 3 ? Quaternion::Euler(parts[0], parts[1], parts[2])
                         : Quaternion(parts[0], parts[1], parts[2], parts[3]).normalized();
  return true;
}

bool Reflector::DecodeLayerMask(const Json& json, LayerMask& out) {
  if (json.is_number_integer()) {
    out = LayerMask(static_cast<int32_t>(json.get<int64_t>()));
    return true;
  }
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
    mask |= uint32_t(1) << layer;
  }
  out = LayerMask(static_cast<int32_t>(mask));
  return true;
}

bool Reflector::DecodeText(const Json& json, std::shared_ptr<const TextAsset>& out) {
  if (json.is_null()) {
    out.reset();
    return true;
  }
  if (!json.is_string()) {
    reason_ = "expected a text resource path";
    return false;
  }
  out = Resources::LoadText(json.get<std::string>());
  if (!out) {
    reason_ = "no text resource \"" + json.get<std::string>() + "\"";
    return false;
  }
  return true;
}

Json Reflector::EncodeText(const std::shared_ptr<const TextAsset>& text) {
  return text ? Json(text->path) : Json(nullptr);
}

}  // namespace Engine
