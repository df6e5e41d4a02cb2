/*
 * Builds materials and textures from descriptions and shares them through three caches. Get turns
 * a description into a text key and, on a miss, creates the material and takes its texture from a
 * PNG or from the generator. Generated textures have a narrower key of their own, so different
 * materials can share one. Entries stay until Clear.
 */
#include "platform/rendering/MaterialDescription.h"

#include <map>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/render/TextureFactory.h"
#include "platform/rendering/RenderEnumNames.h"

namespace Engine {

// These strings are the spellings a scene file uses, as in "generated": "Checker", so changing one
// breaks the files that contain it.
template <>
struct EnumNames<GeneratedTexture> {
  static constexpr std::pair<std::string_view, GeneratedTexture> values[] = {
      {"None", GeneratedTexture::None},   {"Solid", GeneratedTexture::Solid},
      {"Checker", GeneratedTexture::Checker}, {"Noise", GeneratedTexture::Noise},
      {"RadialGradient", GeneratedTexture::RadialGradient}, {"Ring", GeneratedTexture::Ring},
      {"Palette", GeneratedTexture::Palette}};
};

template <>
struct EnumNames<TextureFilter> {
  static constexpr std::pair<std::string_view, TextureFilter> values[] = {
      {"Own", TextureFilter::Own},
      {"Point", TextureFilter::Point},
      {"Bilinear", TextureFilter::Bilinear},
      {"Trilinear", TextureFilter::Trilinear},
      {"NearestMipBilinear", TextureFilter::NearestMipBilinear},
      {"MagnifiedBilinear", TextureFilter::MagnifiedBilinear}};
};

namespace {

// Twice the size: the match camera shows the grounds' noise at one to two screen pixels a texel,
// where nearest sampling of the doubled texture differs from bilinear sampling by a few levels.
constexpr int kMagnification = 2;

// Null textures are stored as well, so finding an entry does not mean there is a texture. No lock
// guards the maps.
struct LibraryState {
  std::map<std::string, MaterialPtr> materials;
  std::map<std::string, TexturePtr> textures;
  std::map<std::string, TexturePtr> generated;  // by what paints them (TextureKeyOf)
};

// Constant by design: a material made from one description is shared by the renderers naming it,
// and a renderer that changes its material changes a copy of its own.
LibraryState& State() {
  static LibraryState state;
  return state;
}

// The key is the JSON that Reflect writes, so a new field must be added to Reflect or descriptions
// differing only in it would share a material. The name counts too, while `read` does not. The
// const_cast is there because Reflect also serves reading; on this writing pass it leaves the
// description unchanged.
std::string KeyOf(const MaterialDescription& description) {
  Json json = Json::object();
  Reflector writer(json, nullptr);
  const_cast<MaterialDescription&>(description).Reflect(writer);
  return json.dump();
}

// What a generated texture's pixels and filter depend on: materials that differ only in their scale,
// offset or colour (a map's road pieces, its forest patches) share one texture.
std::string TextureKeyOf(const MaterialDescription& description) {
  // Fields not copied keep their defaults and drop out of the comparison: two Checker descriptions
  // with scales of 4 and 8 get the same key. Anything new that affects the pixels or the filter
  // must be copied here.
  MaterialDescription painted;
  painted.generated = description.generated;
  painted.filter = description.filter;
  painted.colorA = description.colorA;
  painted.colorB = description.colorB;
  painted.palette = description.palette;
  return KeyOf(painted);
}

std::shared_ptr<Texture> Paint(const MaterialDescription& description) {
  const Color a = description.colorA, b = description.colorB;
  switch (description.generated) {
    case GeneratedTexture::None: return nullptr;
    case GeneratedTexture::Solid: return TextureFactory::Solid(a);
    case GeneratedTexture::Checker: return TextureFactory::Checker(a, b);
    case GeneratedTexture::Noise: return TextureFactory::Noise(a, b);
    case GeneratedTexture::RadialGradient: return TextureFactory::RadialGradient(a, b);
    case GeneratedTexture::Ring: return TextureFactory::Ring(a);
    case GeneratedTexture::Palette: return TextureFactory::Palette(description.palette);
  }
  return nullptr;
}

// Sets the filter on the texture it is given, so it has to run before that texture is cached and
// shared. MagnifiedBilinear instead returns a new, larger texture.
std::shared_ptr<Texture> Filtered(std::shared_ptr<Texture> texture, TextureFilter filter) {
  if (!texture) return nullptr;
  switch (filter) {
    case TextureFilter::Own: break;
    case TextureFilter::Point: texture->filterMode = FilterMode::Point; break;
    case TextureFilter::Bilinear: texture->filterMode = FilterMode::Bilinear; break;
    case TextureFilter::Trilinear: texture->filterMode = FilterMode::Trilinear; break;
    case TextureFilter::NearestMipBilinear: texture->filterMode = FilterMode::NearestMipBilinear; break;
    case TextureFilter::MagnifiedBilinear: texture = TextureFactory::Magnified(*texture, kMagnification); break;
  }
  return texture;
}

}  // namespace

void MaterialDescription::Reflect(Reflector& reflector) {
  // Set only when reading, so the writing pass in KeyOf does not mark a description as coming from
  // a file.
  if (reflector.reading()) read = true;
  reflector.Field("name", name);
  reflector.Field("shader", shader);
  reflector.Field("blend", blend);
  reflector.Field("cull", cull);
  reflector.Field("color", color);
  reflector.Field("tintColor", tintColor);
  reflector.Field("renderQueue", renderQueue);
  reflector.Field("texture", texture);
  reflector.Field("generated", generated);
  reflector.Field("filter", filter);
  reflector.Field("colorA", colorA);
  reflector.Field("colorB", colorB);
  reflector.Field("palette", palette);
  reflector.Field("textureScale", textureScale);
  reflector.Field("textureOffset", textureOffset);
}

MaterialPtr MaterialLibrary::Get(const MaterialDescription& description) {
  const std::string key = KeyOf(description);
  auto& materials = State().materials;
  // A hit hands out the same object as before, so changing it shows in every renderer that holds
  // it.
  if (auto found = materials.find(key); found != materials.end()) return found->second;

  auto material = Material::Create(description.name, description.shader, description.blend, description.color);
  material->SetCullMode(description.cull);
  material->SetColor(Material::kTintColor, description.tintColor);
  // Zero is a valid explicit queue; only a negative value leaves the one the material already has.
  if (description.renderQueue >= 0) material->SetRenderQueue(description.renderQueue);
  // A texture path takes precedence over a generated kind. If the load fails there is no fallback
  // to the generator: the material is cached without a main texture being set, and later calls
  // return it as it is.
  TexturePtr texture = !description.texture.empty() ? LoadTexture(description.texture)
                                                    : Generate(description);
  if (texture) material->SetMainTexture(std::move(texture));
  material->SetMainTextureScale(description.textureScale);
  material->SetMainTextureOffset(description.textureOffset);
  materials.emplace(key, material);
  return material;
}

TexturePtr MaterialLibrary::LoadTexture(const std::string& path) {
  auto& textures = State().textures;
  if (auto found = textures.find(path); found != textures.end()) return found->second;
  // Checked before the path is joined to the resources folder. A refused path is not cached, so
  // asking for it again logs it again.
  if (!Resources::IsSafePath(path)) {
    Debug::LogError("Texture path \"" + path + "\" is refused: it must stay inside the resources folder",
                    "MaterialLibrary");
    return nullptr;
  }
  TexturePtr texture = Texture::LoadPng(Resources::resourcesPath() + "/" + path + ".png");
  textures.emplace(path, texture);  // a failure is remembered too, so it is reported once
  return texture;
}

// The filter stays at Own, so the result is shared with full descriptions that have the same kind
// and colours and no other filter or palette.
TexturePtr MaterialLibrary::Generate(GeneratedTexture kind, Color a, Color b) {
  MaterialDescription description;
  description.generated = kind;
  description.colorA = a;
  description.colorB = b;
  return Generate(description);
}

TexturePtr MaterialLibrary::Generate(const MaterialDescription& description) {
  if (description.generated == GeneratedTexture::None) return nullptr;
  auto& generated = State().generated;
  const std::string key = TextureKeyOf(description);
  if (auto found = generated.find(key); found != generated.end()) return found->second;
  // The texture is cached after filtering, which is why the filter is part of the key: one noise
  // wanted as Point and as Bilinear becomes two textures.
  TexturePtr texture = Filtered(Paint(description), description.filter);
  generated.emplace(key, texture);
  return texture;
}

// Empties the caches together, because cached materials were set up with the cached textures. An
// equal description asked for afterwards gets a new material, not the one handed out before.
void MaterialLibrary::Clear() {
  State().materials.clear();
  State().textures.clear();
  State().generated.clear();
}

}  // namespace Engine
