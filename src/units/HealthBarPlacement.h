#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
class RenderComponent;
class Transform;
}

// The rules every floating health bar over a unit follows: its size on a narrow screen, where it
// hangs each frame, and how its renderers are shown and hidden together.
namespace HealthBarPlacement {

inline constexpr int kNarrowScreen = 600;
inline constexpr float kNarrowScale = 0.8f;

// On a screen at most kNarrowScreen pixels wide (the main camera's) the bar is drawn smaller.
void ScaleForScreen(Engine::Transform& bar);

// Hangs the bar offSetY above the unit where the main camera sees it, in the GUI camera's world,
// pushed by zAdjustment and turned as the GUI camera; without a GUI camera it stays where it is.
// The unit's screen point.
Engine::Vector3 Place(Engine::Transform& bar, const Engine::Transform& unit, float offSetY, const Engine::Camera& main,
                      const Engine::Camera* gui, Engine::Vector3 zAdjustment);

// The first renderer stands for all of them: only its state is tested before all are switched.
bool FirstShown(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers);
void SetShown(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, bool shown);
void ShowOrHide(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, bool shown);

}  // namespace HealthBarPlacement

// What every floating bar over a unit keeps: the unit it follows and how it hangs over it.
struct FloatingBarState {
  float offSetY = 1;  // height above the unit
  Engine::Ref<Engine::Camera> GUICam;
  Engine::Ref<Engine::Transform> myParent;  // the unit followed
  bool look = false;                        // the bar follows its unit
  Engine::Vector3 screenpos;                // the unit's screen point of the last frame
  Engine::Vector3 ZAdjustment{0, 0, 200};
  std::vector<Engine::Ref<Engine::RenderComponent>> renderers;
  bool bAwaked = false;
  bool dead = false;  // the unit is dead: the bar stays hidden

  // This frame's place of `bar` over its unit, as `main` sees the unit.
  void HangOver(Engine::Transform& bar, const Engine::Camera& main);
};
