/*
 * Sets the model's uniform scale from the world height of the widget in m_sprite, in a single
 * LateUpdate pass that also logs the sizes.
 */
#include "control/AdjustModelScale.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UISprite.h"

namespace {

std::string Size(float width, float height) {
  return "(" + std::to_string(width) + ", " + std::to_string(height) + ")";
}

}  // namespace

void AdjustModelScale::Reflect(Engine::Reflector& r) { r.Field("m_sprite", m_sprite); }

void AdjustModelScale::LateUpdate() {
  // Switched off first so that the early return for a missing widget also ends the updates.
  SetEnabled(false);
  if (!m_sprite) return;
  const Engine::Vector2 pixels = m_sprite->localSize();
  // The atlas size goes into the log; the scale does not depend on it.
  Engine::Vector2 image = pixels;
  if (auto* sprite = dynamic_cast<Engine::UISprite*>(m_sprite.get())) {
    if (const Engine::UISpriteData* data = sprite->GetAtlasSprite()) {
      image = {static_cast<float>(data->width), static_cast<float>(data->height)};
    }
  }
  const float worldHeight = pixels.y * m_sprite->transform()->lossyScale().y;
  Engine::Debug::Log(Size(image.x, image.y) + " " + Size(pixels.x, pixels.y) + " " + std::to_string(worldHeight));
  // The square root damps the growth: a world height of 1 gives 0.7, and 4 gives 1.4 rather than
  // 2.8.
  transform()->SetLocalScale(Engine::Vector3::one() * (0.7f * std::sqrt(worldHeight)));
}
