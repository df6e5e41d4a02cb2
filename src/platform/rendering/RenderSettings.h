#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

namespace Engine {

// The scene-wide light the Light components do not give: ambient, sky and rim. An enabled ambient
// Light overrides the ambient colour and intensity while it is on.
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color color);
  static float ambientIntensity();
  static void SetAmbientIntensity(float intensity);
  static Color skyTopColor();
  static Color skyHorizonColor();
  static void SetSkyColors(Color top, Color horizon);
  static float rimStrength();
  static void SetRimStrength(float strength);
  // Sky, ambient, rim and light maps as the renderer takes them; the sun comes from the lights.
  static const Lighting& lighting();
  // Everything back to the defaults (between scenes and tests).
  static void Reset();
};

// The light maps that mesh renderers name by index. A scenario (day, night) swaps the whole list.
class LightmapSettings {
 public:
  static const std::vector<TexturePtr>& lightmaps();
  static void SetLightmaps(std::vector<TexturePtr> lightmaps);
};

}  // namespace Engine
