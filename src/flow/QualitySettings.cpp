/*
 * Fits a loaded map to the match's weather and time of day by swapping textures, switching detail
 * objects and replacing the first lightmap. Everything runs once from Start, with the choices read
 * from MapInfoLoader, so those must be set before the scene starts. The illumination step yields a
 * name prefix that the lightmap step needs for its file name. Missing textures or objects leave
 * the scene as it was authored.
 */
#include "flow/QualitySettings.h"

#include <filesystem>

#include "config/MapInfoLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/RenderSettings.h"

namespace {

// Null for an index past the end or an empty path; callers take that as "keep the present
// texture", so the lists may be short or have gaps.
Engine::TexturePtr TextureAt(const std::vector<std::string>& paths, size_t index) {
  if (index >= paths.size() || paths[index].empty()) return nullptr;
  return Engine::MaterialLibrary::LoadTexture(paths[index]);
}

void SetLayers(const Engine::Ref<Engine::RenderComponent>& renderer, const std::vector<std::string>& textures,
               size_t first) {
  if (!renderer) return;
  // The shared material is edited, so other renderers using it show the new layers too.
  Engine::Material* material = renderer->sharedMaterial().get();
  if (!material) return;
  if (auto texture = TextureAt(textures, first)) material->SetTexture(QualitySettings::kLayer1, texture);
  if (auto texture = TextureAt(textures, first + 1)) material->SetTexture(QualitySettings::kLayer2, texture);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void QualitySettings::Reflect(Engine::Reflector& r) {
  r.Field("lightmapsFolder", lightmapsFolder);
  r.Field("HighScenario", HighScenario);
  r.Field("MidScenario", MidScenario);
  r.Field("LowScenario", LowScenario);
  r.Field("dayDetails", dayDetails);
  r.Field("nightDetails", nightDetails);
  r.Field("altarMaterial", altarMaterial);
  r.Field("baseMaterial", baseMaterial);
  r.Field("normalTerrainTexture", normalTerrainTexture);
  r.Field("winterTerrainTexture", winterTerrainTexture);
  r.Field("materials", materials);
  r.Field("normalTexture", normalTexture);
  r.Field("winterTexture", winterTexture);
}

// The order matters: ApplyIllumination fills the prefix, qualityStr is built from it, and
// ApplyLightmap reads qualityStr. A night match gives "night_mid", any other "dawn_mid".
void QualitySettings::Start() {
  mapQuality = MapQuality::MID;
  ApplyWeather();
  std::string prefix;
  ApplyIllumination(prefix);
  qualityStr = prefix + "mid";
  SetActive(HighScenario, false);
  SetActive(MidScenario, true);
  SetActive(LowScenario, true);
  ApplyLightmap();
}

void QualitySettings::ApplyWeather() {
  const bool winter = MapInfoLoader::weather == MapInfoLoader::Weather::winter;
  const std::vector<std::string>& textures = winter ? winterTexture : normalTexture;
  // Renderer i takes texture i, so an empty renderer slot is skipped without shifting the later
  // ones.
  for (size_t i = 0; i < materials.size(); ++i) {
    if (!materials[i]) continue;
    if (auto texture = TextureAt(textures, i)) {
      if (auto material = materials[i]->sharedMaterial()) material->SetMainTexture(texture);
    }
  }
  const std::vector<std::string>& terrain = winter ? winterTerrainTexture : normalTerrainTexture;
  SetLayers(baseMaterial, terrain, 0);
  // Starts at entry 2, so a list with two entries dresses the ground and leaves the altar
  // unchanged.
  SetLayers(altarMaterial, terrain, 2);
}

void QualitySettings::ApplyIllumination(std::string& prefix) {
  const bool night = MapInfoLoader::illumination == MapInfoLoader::IluminationKind::night;
  SetActive(nightDetails, night);
  SetActive(dayDetails, !night);
  prefix = night ? "night_" : "dawn_";
}

void QualitySettings::ApplyLightmap() {
  // A map without baked light names no lightmap folder: nothing to apply, nothing wrong.
  if (lightmapsFolder.empty()) return;
  // No separator is added, so the folder must end with its own slash: "maps/lake/" with
  // "night_mid" looks for maps/lake/night_mid.png under the resources.
  const std::string path = lightmapsFolder + qualityStr;
  const bool exists = Engine::Resources::IsSafePath(path) &&
                      std::filesystem::exists(Engine::Resources::resourcesPath() + "/" + path + ".png");
  std::vector<Engine::TexturePtr> lightmaps = Engine::LightmapSettings::lightmaps();
  Engine::TexturePtr texture = exists ? Engine::MaterialLibrary::LoadTexture(path) : nullptr;
  // Two failures share this exit: no texture, or a scene without lightmaps. A loaded texture here
  // means the second, which picks the message.
  if (!texture || lightmaps.empty()) {
    Engine::Debug::LogWarning("LIGHTMAP ERROR: " + (texture ? "the scene has no lightmap to replace with " + path
                                                            : "no lightmap " + path + ".png under the resources"),
                              "QualitySettings");
    return;
  }
  // The list is a local copy, so the change takes effect when it is handed back; lightmaps after
  // the first are kept.
  lightmaps[0] = texture;
  Engine::LightmapSettings::SetLightmaps(std::move(lightmaps));
}

// Flips the middle detail object alone; mapQuality and qualityStr keep their values.
void QualitySettings::ChangeScenario() {
  if (MidScenario) MidScenario->SetActive(!MidScenario->activeSelf());
}
