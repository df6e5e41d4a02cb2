#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
}

// Dresses a map scene for the current match: weather textures, day or night details, the mid
// detail level of the scenario and the light map of the illumination. Textures are resource paths.
class QualitySettings : public Engine::Behaviour {
 public:
  enum class MapQuality { HIGH = 0, MID = 1, LOW = 2 };
  static constexpr const char* kLayer1 = "_Layer1";
  static constexpr const char* kLayer2 = "_Layer2";

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void ChangeScenario();

  MapQuality mapQuality = MapQuality::MID;
  std::string qualityStr;
  std::string lightmapsFolder;
  Engine::Ref<Engine::GameObject> HighScenario, MidScenario, LowScenario;
  Engine::Ref<Engine::GameObject> dayDetails, nightDetails;
  // Renderers whose materials carry the ground and altar layers.
  Engine::Ref<Engine::RenderComponent> altarMaterial, baseMaterial;
  // [0], [1]: ground layers 1 and 2; [2], [3]: altar layers 1 and 2.
  std::vector<std::string> normalTerrainTexture, winterTerrainTexture;
  // Renderers whose main texture follows the weather, one texture each in the same order.
  std::vector<Engine::Ref<Engine::RenderComponent>> materials;
  std::vector<std::string> normalTexture, winterTexture;

 private:
  void ApplyWeather();
  void ApplyIllumination(std::string& prefix);
  void ApplyLightmap();
};
