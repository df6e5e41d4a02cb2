#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/rendering/Camera.h"

namespace Vantiry {

// Sizes the orthographic camera on its object so that a fixed native resolution fills the screen
// along one axis.
class PixelPerfectCamera2D : public Engine::Behaviour {
 public:
  enum class BasedOn { height = 0, width = 1 };

  struct Fit {
    float scale = 1;       // screen pixels per native pixel
    float halfHeight = 0;  // orthographic size
  };
  static Fit Compute(BasedOn basedOn, Engine::Vector2 nativeResolution, float pixelsToUnits,
                     float screenWidth, float screenHeight, float aspect);

  // The current one (the last created), else one found in the loaded scenes.
  static PixelPerfectCamera2D* main();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void OnDestroy() override;

  Engine::Camera* camera() const { return gameObject()->GetComponent<Engine::Camera>(); }
  BasedOn basedOn() const { return m_basedOn; }
  void SetBasedOn(BasedOn basedOn) { m_basedOn = basedOn; }
  Engine::Vector2 nativeResolution() const { return m_nativeResolution; }
  void SetNativeResolution(Engine::Vector2 resolution) { m_nativeResolution = resolution; }
  float basePixelToUnits() const { return m_pixelsToUnits; }
  void SetBasePixelToUnits(float pixelsToUnits) { m_pixelsToUnits = pixelsToUnits; }
  float scale() const { return m_scale; }
  float pixelsToUnits() const { return m_pixelsToUnits * m_scale; }
  // Does nothing unless the camera is orthographic.
  void Resize();

 private:
  static inline Engine::Ref<PixelPerfectCamera2D> m_main;

  BasedOn m_basedOn = BasedOn::height;
  Engine::Vector2 m_nativeResolution{240, 160};
  float m_scale = 1;
  float m_pixelsToUnits = 1;
};

}  // namespace Vantiry

template <>
struct Engine::EnumNames<Vantiry::PixelPerfectCamera2D::BasedOn> {
  using B = Vantiry::PixelPerfectCamera2D::BasedOn;
  static constexpr std::pair<std::string_view, B> values[] = {{"height", B::height}, {"width", B::width}};
};
