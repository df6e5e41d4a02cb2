#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class NGMapPathLine;
class NGMapBasedStageIcon;

namespace Engine {
class GameObject;
class Transform;
class UIScrollView;
}  // namespace Engine

// The campaign's saga map: one icon per stage along a zig-zag path, a bright line up to the next
// stage to play and a dim one beyond, and a snap that brings a stage to the centre. It is built
// once, at the end of its first frame.
class NGMapBased : public Engine::Behaviour {
 public:
  static constexpr float kStageSpacing = 256;
  static constexpr float kLineDrop = 21;
  static constexpr float kSpringStrength = 8;
  static constexpr std::array<int, 11> m_yPos = {0, -84, -42, -128, -42, 42, 128, 0, 42, -128, -42};

  // Where stage k sits on the map, and its point on the path line.
  static Engine::Vector3 StagePosition(int stage);
  static Engine::Vector3 LinePoint(int stage);
  // 0 before the main objective is done; then 3 with the enemy base destroyed, else 2.
  static uint8_t Badges(int stage);

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnDestroy() override;

  void SnapMapToIndex(int8_t id);
  bool initialized() const { return m_initialized; }
  const std::vector<Engine::Ref<NGMapBasedStageIcon>>& icons() const { return icons_; }

  Engine::Ref<Engine::GameObject> m_container;
  Engine::Ref<Engine::UIScrollView> m_scroll;
  Engine::Ref<Engine::Transform> m_scrollCenter;
  Engine::Ref<NGMapPathLine> m_lineRenderOn, m_lineRenderOff;
  Engine::Ref<Engine::GameObject> m_iconTemplate;
  float m_firstScrollElementX = 0;
  bool m_initialized = false;
  bool m_inRoutine = false;

 private:
  Engine::Routine Build();
  Engine::Routine Snap(int8_t id);

  std::vector<Engine::Ref<NGMapBasedStageIcon>> icons_;
  int subscription_ = 0;
};
