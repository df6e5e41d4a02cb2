#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// An older sprite menu button's action: a message by name with one parameter of the chosen kind,
// to its target or, without one, to the scene object of that name (then kept as the target).
class SpriteButtonParameters : public Engine::Behaviour {
 public:
  enum class ParameterType : int32_t { _None = 0, _string = 1, _int = 2, _float = 3, _sceneObject = 4, _object = 5 };
  static constexpr const char* kNoTarget = "SendParameters called with no target to receive the message.";

  void Reflect(Engine::Reflector& reflector) override;

  void SendParameters();

  std::string sceneObjectName, methodToInvoke;
  std::string paramString;
  int paramInt = 0;
  float paramFloat = 0;
  Engine::Ref<Engine::GameObject> paramSceneObject, paramObject;
  ParameterType parameterType = ParameterType::_None;
  Engine::Ref<Engine::GameObject> Target;
};

template <>
struct Engine::EnumNames<SpriteButtonParameters::ParameterType> {
  using T = SpriteButtonParameters::ParameterType;
  static constexpr std::pair<std::string_view, T> values[] = {{"_None", T::_None},   {"_string", T::_string},
                                                              {"_int", T::_int},     {"_float", T::_float},
                                                              {"_sceneObject", T::_sceneObject}, {"_object", T::_object}};
};
