#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

namespace Vantiry {

// Stretches a repeating background over the screen in whole tiles of the pixel-perfect
// camera's scale. `textureScale` is the repeat its renderer's material takes.
class TiledBg2D : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  Engine::Vector2 textureSize() const { return m_texSize; }
  void SetTextureSize(Engine::Vector2 size) { m_texSize = size; }
  bool scaleHor() const { return m_scaleHor; }
  void SetScaleHor(bool value) { m_scaleHor = value; }
  bool scaleVer() const { return m_scaleVer; }
  void SetScaleVer(bool value) { m_scaleVer = value; }
  Engine::Vector2 textureScale() const { return m_textureScale; }

  void Resize(int screenWidth, int screenHeight);

 private:
  Engine::Vector2 m_texSize{32, 32};
  bool m_scaleHor = false;
  bool m_scaleVer = false;
  Engine::Vector2 m_textureScale{1, 1};
};

}  // namespace Vantiry
