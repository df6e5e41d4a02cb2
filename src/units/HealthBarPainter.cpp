/*
 * Builds screen-space quads for the attached units' bars. Attach and Detach keep the list of units
 * and register Contribute with the render system while that list is not empty. Contribute projects
 * each unit's anchor through the main camera, drops units behind it or off screen, and passes the
 * rest to AddBar, which appends the bar and, for heroes, a level badge drawn by AddDigits. Sizes
 * are design pixels multiplied by ScreenScale and rounded to whole pixels.
 */
#include "units/HealthBarPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/LiveList.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderSystem.h"
#include "units/HealthBar.h"

namespace {

using Bars = Engine::LiveList<HealthManager>;

// Digits 0-9 on a 3x5 grid, one row of three bits per entry, top row first.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigitRows{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};
constexpr int kDigitColumns = 3, kDigitRowsCount = 5;

// Whole-pixel edges keep thin bars crisp, and the minimum of 1 keeps a small rectangle from
// rounding away to nothing.
Engine::Rect Snapped(float x, float y, float width, float height) {
  return {std::round(x), std::round(y), std::max(1.0f, std::round(width)), std::max(1.0f, std::round(height))};
}

}  // namespace

void HealthBarPainter::Attach(HealthManager* manager) {
  Bars::Add(manager);
  // A negative id means not registered, so only the first unit attached adds the contributor and
  // Contribute runs once a frame however many units there are.
  if (contributor_ < 0) contributor_ = Engine::RenderSystem::AddFrameContributor(&HealthBarPainter::Contribute);
}

void HealthBarPainter::Detach(HealthManager* manager) {
  Bars::Remove(manager);
  if (Bars::items().empty() && contributor_ >= 0) {
    Engine::RenderSystem::RemoveFrameContributor(contributor_);
    // Reset so that the next Attach registers again.
    contributor_ = -1;
  }
}

HealthBarPainter::Look HealthBarPainter::LookFor(const Engine::GameObject& unit) {
  if (unit.CompareTag("Hero")) return {64, 8, true};
  if (unit.CompareTag("Minion")) return {30, 4, false};
  if (unit.CompareTag("Tower")) return {84, 8, false};
  if (unit.CompareTag("Nexus")) return {112, 10, false};
  // Any other tag gets the default Look: 40 by 5 without a level.
  return {};
}

float HealthBarPainter::ScreenScale(Engine::Vector2Int screen) {
  // The floor of 0.5 applies before the narrow-screen factor, so the smallest result is 0.4. A
  // 1920x1080 screen gives 1.5; a 600x1200 one gives 1.667 * 0.8, about 1.33.
  const float scale = std::max(screen.y / 720.0f, 0.5f);
  return screen.x <= HealthBar::kNarrowScreen ? scale * 0.8f : scale;
}

void HealthBarPainter::AddDigits(std::vector<Engine::QuadItem>& quads, Engine::Vector2 bottomLeft,
                                 std::string_view text, float pixel, int layer) {
  float x = bottomLeft.x;
  for (const char c : text) {
    // Skipped characters draw nothing and do not advance x.
    if (c < '0' || c > '9') continue;
    const auto& rows = kDigitRows[c - '0'];
    for (int row = 0; row < kDigitRowsCount; ++row) {
      // Screen y grows upwards while the glyph rows are stored from the top, so row 0 lands four
      // pixels-units above the bottom.
      const float y = bottomLeft.y + (kDigitRowsCount - 1 - row) * pixel;
      for (int column = 0; column < kDigitColumns; ++column) {
        // Bit 4 is the left column, 2 the middle and 1 the right.
        if (rows[row] & (4 >> column)) {
          quads.push_back(Engine::QuadItem::Rectangle({x + column * pixel, y, pixel, pixel}, kLevelText, nullptr,
                                                      {0, 0, 1, 1}, layer));
        }
      }
    }
    x += (kDigitColumns + 1) * pixel;
  }
}

// Quads are appended back to front: background, fill, sheen, then badge and digits. A hero's 64 by
// 8 look at scale 1.5 gives a 96 by 12 bar with a border of 2, so the background is 100 by 16 and
// its bottom lies 9 pixels above the anchor.
void HealthBarPainter::AddBar(std::vector<Engine::QuadItem>& quads, Engine::Vector2 anchor, const Look& look,
                              float fill, HealthBarSide side, std::string_view level, float scale, int layer) {
  const auto rect = [&](Engine::Rect r, Engine::Color color) {
    quads.push_back(Engine::QuadItem::Rectangle(r, color, nullptr, {0, 0, 1, 1}, layer));
  };
  const float width = std::round(look.width * scale), height = std::max(2.0f, std::round(look.height * scale));
  const float border = std::max(1.0f, std::round(scale));
  const Engine::Rect back = Snapped(anchor.x - width / 2 - border, anchor.y + kLift * scale, width + 2 * border,
                                    height + 2 * border);
  rect(back, kBackground);
  // The clamp keeps the fill inside the bar when health is below zero or above the maximum. A
  // fraction that rounds to no pixels draws no fill at all.
  const float filled = std::round(width * std::clamp(fill, 0.0f, 1.0f));
  if (filled > 0) {
    const float x = back.x + border, y = back.y + border;
    rect({x, y, filled, height}, FillColor(side));
    const float sheen = std::max(1.0f, std::round(height * 0.4f));
    rect({x, y + height - sheen, filled, sheen}, kSheen);
  }
  if (!look.showsLevel || level.empty()) return;
  // The level sits in a dark badge to the bar's left, its digits in a 3x5 grid.
  const float pixel = std::max(1.0f, std::round(2 * scale));
  // Each digit takes three columns and a gap, less the gap after the last. Two digits at pixel 2
  // need 4 * 2 * 2 - 2 = 14, which makes a badge 18 wide and 14 high.
  const float digitsWidth = (kDigitColumns + 1) * pixel * level.size() - pixel;
  const float badgeHeight = kDigitRowsCount * pixel + 2 * pixel;
  const float badgeWidth = digitsWidth + 2 * pixel;
  const Engine::Rect badge{back.x - badgeWidth - border, back.y + back.height / 2 - badgeHeight / 2, badgeWidth,
                           badgeHeight};
  const Engine::Rect snappedBadge = Snapped(badge.x, badge.y, badge.width, badge.height);
  rect(snappedBadge, kLevelBadge);
  AddDigits(quads, {snappedBadge.x + pixel, snappedBadge.y + pixel}, level, pixel, layer);
}

void HealthBarPainter::Contribute(Engine::RenderFrame& frame, Engine::Vector2Int screen) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  const float scale = ScreenScale(screen);
  const int layer = Engine::LayerMask::NameToLayer("TransparentFX");
  for (const HealthManager* manager : Bars::items()) {
    if (!manager->drawsOverlay()) continue;
    const Engine::Vector3 point = camera->WorldToScreenPoint(manager->BarAnchor());
    if (point.z <= 0) continue;  // behind the camera
    const Look look = LookFor(*manager->gameObject());
    // A full bar width of slack on every side, so a bar whose anchor has just left the screen is
    // not cut off abruptly.
    const float margin = look.width * scale;
    const bool offScreen = point.x < -margin || point.x > screen.x + margin || point.y < -margin ||
                           point.y > screen.y + margin;
    if (offScreen) continue;
    AddBar(frame.quads, {point.x, point.y}, look, manager->barValue, manager->side(), manager->levelText, scale,
           layer);
  }
}
