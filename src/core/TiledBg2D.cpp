/*
 * Sizes a background in whole texture tiles from the screen size and the main pixel-perfect
 * camera's scale. Start does this once; later screen changes need another Resize() call.
 */
#include "core/TiledBg2D.h"

#include <cmath>

#include "core/PixelPerfectCamera2D.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"

namespace Vantiry {

void TiledBg2D::Reflect(Engine::Reflector& reflector) {
  reflector.Field("texSize", m_texSize);
  reflector.Field("scaleHor", m_scaleHor);
  reflector.Field("scaleVer", m_scaleVer);
}

void TiledBg2D::Start() { Resize(Engine::Camera::screenSize().x, Engine::Camera::screenSize().y); }

void TiledBg2D::Resize(int screenWidth, int screenHeight) {
  const PixelPerfectCamera2D* main = PixelPerfectCamera2D::main();
  if (main == nullptr) {
    Engine::Debug::LogWarning("[TiledBg2D] No PixelPerfectCamera2D instantiated;");
    return;
  }
  // Rounding up leaves no uncovered strip: a 1000 pixel wide screen, 32 pixel texture and camera
  // scale 2 give 15.6, so 16 tiles. An axis that is not scaled keeps one tile.
  const float tilesX = m_scaleHor ? std::ceil(screenWidth / (m_texSize.x * main->scale())) : 1.0f;
  const float tilesY = m_scaleVer ? std::ceil(screenHeight / (m_texSize.y * main->scale())) : 1.0f;
  // The object grows by the same tile counts that the material repeats, which keeps each tile at
  // its texture size.
  transform()->SetLocalScale({tilesX * m_texSize.x, tilesY * m_texSize.y, 1});
  m_textureScale = {tilesX, tilesY};
  // Shared, as every copy of the background tiles alike.
  auto* renderer = gameObject()->GetComponent<Engine::RenderComponent>();
  if (renderer != nullptr && renderer->sharedMaterial())
    renderer->sharedMaterial()->SetMainTextureScale(m_textureScale);
}

}  // namespace Vantiry
