#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class Camera;
class Transform;
}

// Small components that scenes bind to or carry as data.

// `SetColor` colours its renderer's material.
class SetColorOnMessage : public Engine::Behaviour {
 public:
  void SetColor(Engine::Color color);
};

// `SetLabel` only caches what a label over the object would need; its settings are not read.
class SetLabelOnMessage : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void SetLabel(std::string text);
  void SetColor(Engine::Color) {}

  Engine::TemplateRef labelTemplate;
  float maxDistance = 500;
  Engine::Vector3 offset{0, 1, 0};
  bool clampToScreen = false;
  float clampBorderSize = 0.05f;

 private:
  Engine::Ref<Engine::Transform> holder_;
  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<Engine::Transform> cameraHolder_;
};

// Placed by older scenes; does nothing.
class IncrementRenderQueue : public Engine::Behaviour {};

enum class ParameterType { BOOL = 0, INT = 1, STRING = 2, GAMEOBJECT = 3 };

template <>
struct Engine::EnumNames<ParameterType> {
  static constexpr std::pair<std::string_view, ParameterType> values[] = {{"BOOL", ParameterType::BOOL},
                                                                          {"INT", ParameterType::INT},
                                                                          {"STRING", ParameterType::STRING},
                                                                          {"GAMEOBJECT", ParameterType::GAMEOBJECT}};
};

// One typed parameter that a scene hands to whoever reads it.
class DynamicParameter : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  ParameterType type = ParameterType::BOOL;
  bool boolParameter = false;
  int intParameter = 0;
  std::string stringParameter;
  Engine::Ref<Engine::GameObject> goParameter;
};

// The limits of a field edited as a range.
struct MinMaxRangeAttribute {
  float minLimit = 0;
  float maxLimit = 1;
};
