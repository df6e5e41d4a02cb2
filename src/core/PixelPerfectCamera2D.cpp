/*
 * Sizes an orthographic camera so that the native width or height spans the screen exactly. Awake
 * registers the component as the current one and runs Resize, which passes the settings and screen
 * size through Compute and writes the result to the camera. The setters only store values, so a
 * changed setting reaches the camera at the next Resize.
 */
#include "core/PixelPerfectCamera2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {

PixelPerfectCamera2D::Fit PixelPerfectCamera2D::Compute(BasedOn basedOn, Engine::Vector2 nativeResolution,
                                                        float pixelsToUnits, float screenWidth,
                                                        float screenHeight, float aspect) {
  Fit fit;
  if (basedOn == BasedOn::width) {
    fit.scale = screenWidth / nativeResolution.x;
    // The bracket is half the visible width, and dividing by aspect makes it a half height. A 480
    // wide screen with native width 240, one pixel per unit and aspect 1.5 gives scale 2, then 120
    // / 1.5 = 80.
    fit.halfHeight = (screenWidth * 0.5f / (fit.scale * pixelsToUnits)) / aspect;
  } else {
    fit.scale = screenHeight / nativeResolution.y;
    fit.halfHeight = screenHeight * 0.5f / (fit.scale * pixelsToUnits);
  }
  return fit;
}

PixelPerfectCamera2D* PixelPerfectCamera2D::main() {
  if (!m_main) m_main = Engine::GameObject::FindObjectOfType<PixelPerfectCamera2D>();
  return m_main.get();
}

void PixelPerfectCamera2D::Reflect(Engine::Reflector& reflector) {
  reflector.Field("basedOn", m_basedOn);
  reflector.Field("nativeResolution", m_nativeResolution);
  reflector.Field("pixelsToUnits", m_pixelsToUnits);
}

void PixelPerfectCamera2D::Awake() {
  m_main = this;
  Resize();
}

void PixelPerfectCamera2D::OnDestroy() {
  // Another instance may have registered since, and its registration must survive this one's
  // destruction.
  if (m_main.get() == this) m_main = nullptr;
}

void PixelPerfectCamera2D::Resize() {
  Engine::Camera* view = camera();
  if (view == nullptr || !view->orthographic) return;
  const Engine::Vector2Int screen = Engine::Camera::screenSize();
  const Fit fit = Compute(m_basedOn, m_nativeResolution, m_pixelsToUnits, static_cast<float>(screen.x),
                          static_cast<float>(screen.y), view->aspect());
  m_scale = fit.scale;
  view->orthographicSize = fit.halfHeight;
}

}  // namespace Vantiry
