#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
class UIScreenPlacement;
}

enum class HorizontalAlignment { NONE = 0, LEFT = 1, CENTER = 2, RIGHT = 3, OBJECT = 4 };
enum class VerticalAlignment { NONE = 0, TOP = 1, CENTER = 2, BOTTOM = 3, OBJECT = 4 };

template <>
struct Engine::EnumNames<HorizontalAlignment> {
  static constexpr std::pair<std::string_view, HorizontalAlignment> values[] = {
      {"NONE", HorizontalAlignment::NONE},     {"LEFT", HorizontalAlignment::LEFT},
      {"CENTER", HorizontalAlignment::CENTER}, {"RIGHT", HorizontalAlignment::RIGHT},
      {"OBJECT", HorizontalAlignment::OBJECT}};
};

template <>
struct Engine::EnumNames<VerticalAlignment> {
  static constexpr std::pair<std::string_view, VerticalAlignment> values[] = {
      {"NONE", VerticalAlignment::NONE},     {"TOP", VerticalAlignment::TOP},
      {"CENTER", VerticalAlignment::CENTER}, {"BOTTOM", VerticalAlignment::BOTTOM},
      {"OBJECT", VerticalAlignment::OBJECT}};
};

// Adapts an older-toolkit screen to the screen once: places the object at a fraction of the
// screen, sizes its scroll list's viewable area, scales it by screen height and can grow a sprite
// until it covers the screen. Then it removes itself, unless kept for debugging.
class AbstractScreenPlacement : public Engine::Behaviour {
 public:
  // Growth steps of the full-screen sprite before giving up on one the camera never sees grow.
  static constexpr int kMaxGrowthSteps = 400;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // The local scale factor of the height scaling on a screen `screenHeight` pixels high.
  static float HeightScale(int screenHeight);

  Engine::Ref<Engine::UIScreenPlacement> screenPlacement;
  Engine::Ref<Engine::Camera> GUICamera;
  bool AutoScale = false;
  bool FullScreen = false;
  bool AdjustPosition = false;
  Engine::Vector3 AbstractPosition{0, 0, 1};
  bool ignoreZ = false;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::NONE;
  VerticalAlignment verticalAlignment = VerticalAlignment::NONE;
  Engine::Ref<Engine::GameObject> relativeObject;
  bool AdjustScrollArea = false;
  Engine::Vector2 scrollViewArea;
  bool DebugMode = false;
  bool InvokeDestroy = false;
  bool reduceItemSpace = false;
  int reduceValue = 0;
  bool alwaysRecursive = true;
  float tmpX = 0;
  float tmpY = 0;
  bool onAwake = false;
  bool scaled = false;

 private:
  void SetUp();
  void SizeScrollArea();
  void Place(bool withChildren);
  void GrowToScreen();
  Engine::Vector3 ScreenPosition() const;
};
