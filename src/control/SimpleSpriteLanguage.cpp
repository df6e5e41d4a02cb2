/*
 * Gives a sprite the material of the current language and rebuilds its quad to fit. Reading the
 * fields resolves both materials, `Start` picks one, and `Wear` assigns it before calling
 * `SetUpSprite`, which takes the sheet size from the material the renderer then wears.
 */
#include "control/SimpleSpriteLanguage.h"

#include "config/Constants.h"
#include "platform/engine/Reflector.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/RenderComponent.h"

void SimpleSpriteLanguage::Reflect(Engine::Reflector& r) {
  r.Field("english", englishDescription_);
  r.Field("englishPixelDimensions", englishPixelDimensions);
  r.Field("portuguese", portugueseDescription_);
  r.Field("portuguesePixelDimensions", portuguesePixelDimensions);
  if (r.reading()) {
    // A description that was not read leaves a null material, and `Start` then changes nothing for
    // either language.
    english = englishDescription_.read ? Engine::MaterialLibrary::Get(englishDescription_) : nullptr;
    portuguese = portugueseDescription_.read ? Engine::MaterialLibrary::Get(portugueseDescription_) : nullptr;
  }
}

void SimpleSpriteLanguage::Start() {
  if (!english || !portuguese) return;
  switch (Constants::LANGUAGE) {
    case Constants::LANGUAGES::ENGLISH:
      Wear(english, englishPixelDimensions);
      break;
    case Constants::LANGUAGES::PTBR:
    // Spanish shares the Portuguese material; a language not listed keeps what the scene set.
    case Constants::LANGUAGES::SPANISH:
      Wear(portuguese, portuguesePixelDimensions);
      break;
    default:
      break;
  }
}

void SimpleSpriteLanguage::Wear(const Engine::MaterialPtr& material, Engine::Vector2 pixelDimensions) {
  auto* renderer = GetComponent<Engine::RenderComponent>();
  // A renderer already wearing the material keeps its mesh as it is, so the pixel dimensions are
  // not applied.
  if (!renderer || renderer->sharedMaterial() == material) return;
  renderer->SetSharedMaterial(material);
  // The zero size keeps the mesh's present width and height; the zero corner starts at the sheet's
  // lower left.
  SetUpSprite({0, 0}, {0, 0}, pixelDimensions);
}

// Builds a quad centred on the origin, showing a pixel rectangle of the sheet. A size of zero or
// less on either axis falls back to the current mesh, or to 1 without a mesh. For a 512x256 sheet,
// corner (0, 0) and dimensions 256x128, the UVs run from (0, 0) to (0.5, 0.5).
void SimpleSpriteLanguage::SetUpSprite(Engine::Vector2 size, Engine::Vector2 lowerLeft, Engine::Vector2 pixelDimensions) {
  auto* filter = GetComponent<Engine::MeshFilter>();
  auto* renderer = GetComponent<Engine::RenderComponent>();
  if (!filter || !renderer) return;
  const Engine::MeshPtr& mesh = filter->mesh();
  const Engine::Vector3 current = mesh ? mesh->bounds().size : Engine::Vector3{1, 1, 0};
  const float width = size.x > 0 ? size.x : current.x;
  const float height = size.y > 0 ? size.y : current.y;
  // A sheet not loaded yet shows whole.
  const Engine::TexturePtr sheet = renderer->sharedMaterial()->mainTexture();
  const float sheetWidth = sheet && sheet->width() > 0 ? static_cast<float>(sheet->width()) : 0;
  const float sheetHeight = sheet && sheet->height() > 0 ? static_cast<float>(sheet->height()) : 0;
  const float u0 = sheetWidth > 0 ? lowerLeft.x / sheetWidth : 0;
  const float v0 = sheetHeight > 0 ? lowerLeft.y / sheetHeight : 0;
  // Dimensions of zero or less reach to the sheet's far edge, as does a sheet of unknown size.
  const float u1 = sheetWidth > 0 && pixelDimensions.x > 0 ? (lowerLeft.x + pixelDimensions.x) / sheetWidth : 1;
  const float v1 = sheetHeight > 0 && pixelDimensions.y > 0 ? (lowerLeft.y + pixelDimensions.y) / sheetHeight : 1;
  const Engine::Vector3 normal{0, 0, -1};
  std::vector<Engine::MeshVertex> vertices = {{{-width / 2, -height / 2, 0}, normal, {u0, v0}},
                                              {{width / 2, -height / 2, 0}, normal, {u1, v0}},
                                              {{width / 2, height / 2, 0}, normal, {u1, v1}},
                                              {{-width / 2, height / 2, 0}, normal, {u0, v1}}};
  // Both triangles run clockwise with x right and y up, and share the diagonal from lower left to
  // upper right. Reordering the vertices means reordering these indices.
  filter->SetMesh(std::make_shared<Engine::Mesh>("Sprite", std::move(vertices), std::vector<uint32_t>{0, 3, 2, 0, 2, 1}));
}
