#pragma once

#include <string_view>
#include <vector>
#include <utility>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"

namespace Engine {

enum class LightType { Directional, Ambient };

template <>
struct EnumNames<LightType> {
  static constexpr std::pair<std::string_view, LightType> values[] = {{"Directional", LightType::Directional},
                                                                      {"Ambient", LightType::Ambient}};
};

// A light of the scene. A directional light shines along its object's forward; the first enabled
// one lights the frame. An ambient light sets the scene's ambient colour while it is on.
class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Color color{1.0f, 0.96f, 0.88f, 1};
  float intensity = 1;

  static const std::vector<Light*>& all();

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Reflector& reflector) override;
};

}  // namespace Engine
