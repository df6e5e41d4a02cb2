#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/render/RenderFrame.h"
#include "units/HealthManager.h"

// Draws, every frame, the bars of the enabled units that have no world-space bar of their own:
// screen-space quads over the 3D scene, hanging above each unit's anchor, filled blue or red by
// side, with the level beside a hero's bar. Units attach while enabled; the frame contributor
// exists while any unit is attached.
class HealthBarPainter {
 public:
  struct Look {
    float width = 40;   // pixels at 720 lines
    float height = 5;
    bool showsLevel = false;
  };

  static constexpr Engine::Color kBlueFill{0.30f, 0.66f, 1.0f, 1};
  static constexpr Engine::Color kRedFill{0.96f, 0.26f, 0.20f, 1};
  static constexpr Engine::Color kBackground{0.05f, 0.05f, 0.08f, 0.8f};
  static constexpr Engine::Color kSheen{1, 1, 1, 0.18f};
  static constexpr Engine::Color kLevelBadge{0.10f, 0.09f, 0.12f, 0.9f};
  static constexpr Engine::Color kLevelText{1.0f, 0.92f, 0.55f, 1};
  static constexpr float kLift = 6;  // pixels between the anchor and the bar's bottom edge

  static void Attach(HealthManager* manager);
  static void Detach(HealthManager* manager);
  static bool attached() { return contributor_ >= 0; }

  static Engine::Color FillColor(HealthBarSide side) {
    return side == HealthBarSide::Red ? kRedFill : kBlueFill;
  }
  // The size of a unit's bar by its tag: heroes, minions, towers and bases.
  static Look LookFor(const Engine::GameObject& unit);
  // Pixels per design pixel: the screen's height against 720 lines, and 0.8 of that on screens
  // at most 600 pixels wide.
  static float ScreenScale(Engine::Vector2Int screen);

  // Appends one bar whose bottom edge is centred `kLift` pixels above `anchor` (screen pixels).
  static void AddBar(std::vector<Engine::QuadItem>& quads, Engine::Vector2 anchor, const Look& look, float fill,
                     HealthBarSide side, std::string_view level, float scale, int layer);
  // The frame contributor: every attached unit that draws its bar and stands in front of the camera.
  static void Contribute(Engine::RenderFrame& frame, Engine::Vector2Int screen);

 private:
  static void AddDigits(std::vector<Engine::QuadItem>& quads, Engine::Vector2 bottomLeft, std::string_view text,
                        float pixel, int layer);

  static inline int contributor_ = -1;
};
