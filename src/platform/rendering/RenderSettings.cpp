/*
 * Holds the scene-wide lighting in one process-wide Lighting object, which RenderSettings and
 * LightmapSettings both read and write.
 */
#include "platform/rendering/RenderSettings.h"

namespace Engine {

namespace {

// Built on first use, so it is ready even for code that runs during static initialisation.
Lighting& State() {
  static Lighting lighting;
  return lighting;
}

}  // namespace

Color RenderSettings::ambientLight() { return State().ambientColor; }
void RenderSettings::SetAmbientLight(Color color) { State().ambientColor = color; }
float RenderSettings::ambientIntensity() { return State().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { State().ambientIntensity = intensity; }
Color RenderSettings::skyTopColor() { return State().skyTopColor; }
Color RenderSettings::skyHorizonColor() { return State().skyHorizonColor; }

void RenderSettings::SetSkyColors(Color top, Color horizon) {
  State().skyTopColor = top;
  State().skyHorizonColor = horizon;
}

float RenderSettings::rimStrength() { return State().rimStrength; }
void RenderSettings::SetRimStrength(float strength) { State().rimStrength = strength; }

// A reference to the live state: later setters show through it, so copy it to keep a snapshot.
const Lighting& RenderSettings::lighting() { return State(); }

void RenderSettings::Reset() {
  // The light maps are moved out and back because assigning a fresh Lighting would drop them; they
  // change only through SetLightmaps.
  auto lightmaps = std::move(State().lightmaps);
  State() = Lighting();
  State().lightmaps = std::move(lightmaps);
}

const std::vector<TexturePtr>& LightmapSettings::lightmaps() { return State().lightmaps; }
void LightmapSettings::SetLightmaps(std::vector<TexturePtr> lightmaps) {
  State().lightmaps = std::move(lightmaps);
}

}  // namespace Engine
