/*
 * Paints a skill's icon: a rounded tile in the hero's colour, a rim, and a glyph chosen by hero
 * and slot. Paint looks the glyph up in a constant table and runs its painter twice with a Pen,
 * first in shadow mode and then in colour. The painters combine small shape functions that work in
 * glyph space, and the Pen alone turns their coordinates, widths and colours into canvas terms.
 * Shapes are laid back to front, so the order of calls inside a painter decides what covers what.
 */
#include "SkillGlyphs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Brightmarch {

namespace {

using Engine::AtlasCanvas;
using Engine::Color;
using Engine::Vector2;

constexpr float kPi = 3.14159265f;

// Glyph space: x right, y up, the glyph within the unit circle; drawn twice, a dark shadow a little
// down and right, then the colours, so it stands out on any tile.
struct Pen {
  // Borrowed, not owned: the Pen's methods are const but still draw on this canvas, which has to
  // outlive the Pen.
  AtlasCanvas& canvas;
  // The glyph's centre in canvas pixels, and the number of pixels that one glyph unit takes.
  float cx, cy, r;
  Color light, accent, dark;
  bool shadow = false;

  // Flips y, because canvas y runs down. With cx = cy = 50 and r = 34, the point (0, 1) lands on
  // (50, 16), and in the shadow pass on about (52.4, 18.4).
  Vector2 At(float x, float y) const {
    const float offset = shadow ? r * 0.07f : 0;
    return {cx + x * r + offset, cy - y * r + offset};
  }
  // In the shadow pass the asked colour is dropped, so a painter need not know which pass it is
  // in.
  Color Ink(Color c) const { return shadow ? Color{0, 0, 0, 0.45f} : c; }
  // Takes the points by value because it converts them to pixels in place. The canvas gets the
  // colour and its darker shade; in the shadow pass both are the same ink.
  void Poly(std::vector<Vector2> points, Color c) const {
    for (Vector2& p : points) p = At(p.x, p.y);
    canvas.Polygon(points, Ink(c), Ink(Shade(c)));
  }
  void Disc(float x, float y, float radius, Color c) const {
    const Vector2 p = At(x, y);
    canvas.Disc(p.x, p.y, radius * r, Ink(c), Ink(Shade(c)));
  }
  // The width is in glyph units too, so strokes grow with the icon: 0.1 at r = 34 is 3.4 pixels.
  void Line(float x0, float y0, float x1, float y1, float width, Color c) const {
    canvas.Line(At(x0, y0), At(x1, y1), width * r, Ink(c));
  }
  // Angles are in radians and run counter-clockwise from the right. The curve is made of straight
  // pieces, 8 per radian and at least 4: from 0 to 3.14 gives 25. The absolute value lets an arc
  // run backwards as well.
  void Arc(float x, float y, float radius, float from, float to, float width, Color c) const {
    const int steps = std::max(4, static_cast<int>(std::fabs(to - from) * 8));
    for (int i = 0; i < steps; ++i) {
      const float a = from + (to - from) * i / steps, b = from + (to - from) * (i + 1) / steps;
      Line(x + radius * std::cos(a), y + radius * std::sin(a), x + radius * std::cos(b), y + radius * std::sin(b), width, c);
    }
  }
  // Draws the band as a single polygon: once round the outer circle, then back round the inner
  // one. Both loops include their end point (33 points each), so the seam at angle 0 closes
  // without a gap; running both the same way would cross the outline over itself.
  void Ring(float x, float y, float outer, float inner, Color c) const {
    std::vector<Vector2> points;
    for (int i = 0; i <= 32; ++i) points.push_back({x + outer * std::cos(i * kPi / 16), y + outer * std::sin(i * kPi / 16)});
    for (int i = 32; i >= 0; --i) points.push_back({x + inner * std::cos(i * kPi / 16), y + inner * std::sin(i * kPi / 16)});
    Poly(points, c);
  }
  static Color Shade(Color c) { return {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a}; }
};

// Turns counter-clockwise about the origin and then shifts, so the shift itself is not turned: (0,
// 1) at 90 degrees with a shift of (0.5, 0) ends at (-0.5, 0). Both new coordinates are computed
// from the old point before it is replaced.
std::vector<Vector2> Turned(std::vector<Vector2> points, float degrees, Vector2 by = {0, 0}) {
  const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  for (Vector2& p : points) p = {p.x * c - p.y * s + by.x, p.x * s + p.y * c + by.y};
  return points;
}

// Alternates outer and inner corners at equal angles, beginning with an outer one at turn degrees;
// the default of 90 puts a tip at the top. Five points give ten corners, 36 degrees apart.
std::vector<Vector2> Star(int points, float inner, float outer = 1, float turn = 90) {
  std::vector<Vector2> star;
  for (int i = 0; i < points * 2; ++i) {
    const float a = (turn + i * 180.0f / points) * kPi / 180, radius = i % 2 ? inner : outer;
    star.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return star;
}

// Points up at 0 degrees; positive angles lean it left, negative ones right. The length moves only
// the blade's upper corners, so at 0.7 the tip drops from 0.85 to about 0.6 while guard and grip
// keep their size.
void Blade(const Pen& p, float degrees, float length = 1.0f) {
  p.Poly(Turned({{-0.13f, -0.35f}, {0.13f, -0.35f}, {0.1f, 0.55f * length}, {0, 0.85f * length}, {-0.1f, 0.55f * length}}, degrees), p.light);
  p.Poly(Turned({{-0.05f, -0.3f}, {0.05f, -0.3f}, {0, 0.7f * length}}, degrees), p.accent);
  p.Poly(Turned({{-0.34f, -0.42f}, {0.34f, -0.42f}, {0.34f, -0.33f}, {-0.34f, -0.33f}}, degrees), p.accent);
  p.Poly(Turned({{-0.06f, -0.75f}, {0.06f, -0.75f}, {0.06f, -0.42f}, {-0.06f, -0.42f}}, degrees), p.dark);
}

// The length stretches the arrow along its shaft only; the width of the head and the stroke stay
// the same. The shaft's ends are turned here because Pen::Line takes no angle.
void Arrow(const Pen& p, float degrees, float length = 1.0f, Vector2 at = {0, 0}) {
  const auto line = Turned({{0, -0.75f * length}, {0, 0.5f * length}}, degrees, at);
  p.Line(line[0].x, line[0].y, line[1].x, line[1].y, 0.09f, p.light);
  p.Poly(Turned({{-0.2f, 0.45f * length}, {0.2f, 0.45f * length}, {0, 0.85f * length}}, degrees, at), p.accent);
  p.Poly(Turned({{-0.16f, -0.8f * length}, {0, -0.6f * length}, {0.16f, -0.8f * length}, {0, -0.68f * length}}, degrees, at), p.light);
}

// The light core goes on after the accent body and lies within it. At scale 1 the flame reaches
// from -0.62 to 0.9 in y, which helps when placing it on another shape.
void Flame(const Pen& p, float scale = 1, Vector2 at = {0, 0}) {
  std::vector<Vector2> flame = {{-0.5f, -0.35f}, {-0.55f, 0.05f}, {-0.3f, 0.3f}, {-0.32f, 0.05f}, {-0.12f, 0.45f},
                                {0.0f, 0.9f}, {0.15f, 0.45f}, {0.35f, 0.6f}, {0.3f, 0.2f}, {0.55f, 0.05f},
                                {0.5f, -0.35f}, {0.25f, -0.62f}, {-0.25f, -0.62f}};
  for (Vector2& v : flame) v = {v.x * scale + at.x, v.y * scale + at.y};
  p.Poly(flame, p.accent);
  std::vector<Vector2> core = {{-0.25f, -0.4f}, {-0.22f, 0.0f}, {0.0f, 0.4f}, {0.2f, 0.05f}, {0.25f, -0.4f}, {0, -0.55f}};
  for (Vector2& v : core) v = {v.x * scale + at.x, v.y * scale + at.y};
  p.Poly(core, p.light);
}

void Bolt(const Pen& p, float scale = 1, Vector2 at = {0, 0}) {
  std::vector<Vector2> bolt = {{0.15f, 0.95f}, {-0.45f, 0.05f}, {-0.05f, 0.05f}, {-0.25f, -0.95f}, {0.45f, 0.1f}, {0.05f, 0.1f}};
  for (Vector2& v : bolt) v = {v.x * scale + at.x, v.y * scale + at.y};
  p.Poly(bolt, p.light);
}

// A spiral of 40 straight pieces from the centre out to 0.85, thickening from 0.05 to nearly 0.15.
// The default 2.2 turns make each piece cover about 20 degrees; many more turns would show
// corners.
void Swirl(const Pen& p, Color c, float turns = 2.2f) {
  for (int i = 0; i < 40; ++i) {
    const float t0 = i / 40.0f, t1 = (i + 1) / 40.0f;
    const float a0 = t0 * turns * 2 * kPi, a1 = t1 * turns * 2 * kPi;
    p.Line(0.85f * t0 * std::cos(a0), 0.85f * t0 * std::sin(a0), 0.85f * t1 * std::cos(a1), 0.85f * t1 * std::sin(a1), 0.05f + 0.1f * t0, c);
  }
}

// Cranium and jaw come first, since the dark eyes and nose are cut out of them only by being
// painted over them.
void Skull(const Pen& p, float scale = 1, Vector2 at = {0, 0}) {
  p.Disc(at.x, at.y + 0.15f * scale, 0.55f * scale, p.light);
  p.Poly({{at.x - 0.3f * scale, at.y - 0.2f * scale}, {at.x + 0.3f * scale, at.y - 0.2f * scale},
          {at.x + 0.25f * scale, at.y - 0.6f * scale}, {at.x - 0.25f * scale, at.y - 0.6f * scale}}, p.light);
  p.Disc(at.x - 0.22f * scale, at.y + 0.1f * scale, 0.15f * scale, p.dark);
  p.Disc(at.x + 0.22f * scale, at.y + 0.1f * scale, 0.15f * scale, p.dark);
  p.Poly({{at.x, at.y - 0.08f * scale}, {at.x - 0.08f * scale, at.y - 0.25f * scale}, {at.x + 0.08f * scale, at.y - 0.25f * scale}}, p.dark);
}

// The triangle's upper corners lie just inside the two discs: (-0.58, 0.12) is about 0.326 from
// the left disc's centre, whose radius is 0.33. Widening the triangle alone would make its corners
// stick out.
void Heart(const Pen& p, Color c, float scale = 1, Vector2 at = {0, 0}) {
  p.Disc(at.x - 0.27f * scale, at.y + 0.22f * scale, 0.33f * scale, c);
  p.Disc(at.x + 0.27f * scale, at.y + 0.22f * scale, 0.33f * scale, c);
  p.Poly({{at.x - 0.58f * scale, at.y + 0.12f * scale}, {at.x + 0.58f * scale, at.y + 0.12f * scale}, {at.x, at.y - 0.7f * scale}}, c);
}

void Plus(const Pen& p, Color c, float scale = 1, Vector2 at = {0, 0}) {
  p.Poly({{at.x - 0.14f * scale, at.y - 0.5f * scale}, {at.x + 0.14f * scale, at.y - 0.5f * scale}, {at.x + 0.14f * scale, at.y + 0.5f * scale},
          {at.x - 0.14f * scale, at.y + 0.5f * scale}}, c);
  p.Poly({{at.x - 0.5f * scale, at.y - 0.14f * scale}, {at.x + 0.5f * scale, at.y - 0.14f * scale}, {at.x + 0.5f * scale, at.y + 0.14f * scale},
          {at.x - 0.5f * scale, at.y + 0.14f * scale}}, c);
}

// A side of 1 draws the right wing and -1 mirrors it to the left. The four feathers go from top to
// bottom with reaches of 0.9, 0.75, 0.6 and 0.45, in alternating colours.
void Wing(const Pen& p, float side = 1) {
  for (int i = 0; i < 4; ++i) {
    const float y = 0.45f - i * 0.28f, len = 0.9f - i * 0.15f;
    p.Poly({{0.05f * side, y + 0.1f}, {len * side, y + 0.35f - i * 0.05f}, {(len - 0.1f) * side, y - 0.05f}, {0.05f * side, y - 0.12f}},
           i % 2 ? p.accent : p.light);
  }
}

// Half a sine wave along the top and its mirror image back along the bottom make the almond; both
// are zero at the ends, so the corners are sharp.
void Eye(const Pen& p, Color iris) {
  std::vector<Vector2> almond;
  for (int i = 0; i <= 16; ++i) almond.push_back({-0.85f + 1.7f * i / 16, 0.45f * std::sin(kPi * i / 16)});
  for (int i = 16; i >= 0; --i) almond.push_back({-0.85f + 1.7f * i / 16, -0.45f * std::sin(kPi * i / 16)});
  p.Poly(almond, p.light);
  p.Disc(0, 0, 0.36f, iris);
  p.Disc(0, 0, 0.15f, p.dark);
}

// The arc runs from 162 to 378 degrees, through the bottom, and leaves the top open; the one extra
// point at 0.85 closes it into a tip. The highlight stays light whatever colour is passed.
void Drop(const Pen& p, Color c, float scale = 1, Vector2 at = {0, 0}) {
  std::vector<Vector2> drop;
  for (int i = 0; i <= 20; ++i) {
    const float a = -kPi * 0.1f + i * kPi * 1.2f / 20;
    drop.push_back({at.x + 0.45f * scale * std::cos(a + kPi), at.y + (-0.25f + 0.45f * std::sin(a + kPi)) * scale});
  }
  drop.push_back({at.x, at.y + 0.85f * scale});
  p.Poly(drop, c);
  p.Disc(at.x - 0.14f * scale, at.y - 0.3f * scale, 0.1f * scale, p.light);
}

void Spikes(const Pen& p) {
  p.Poly({{-0.9f, -0.6f}, {0.9f, -0.6f}, {0.9f, -0.75f}, {-0.9f, -0.75f}}, p.dark);
  // The second number scales a height of 1.4 above the base line: 0.7, 1.0 and 0.75 put the tips
  // at 0.38, 0.8 and 0.45.
  for (const auto& [x, h] : std::vector<std::pair<float, float>>{{-0.55f, 0.7f}, {0.0f, 1.0f}, {0.55f, 0.75f}})
    p.Poly({{x - 0.25f, -0.6f}, {x + 0.25f, -0.6f}, {x + 0.04f, -0.6f + 1.4f * h}}, p.light);
}

void Rocks(const Pen& p) {
  p.Poly({{-0.75f, 0.2f}, {-0.45f, 0.55f}, {-0.1f, 0.4f}, {-0.2f, 0.0f}, {-0.6f, -0.05f}}, p.light);
  p.Poly({{0.15f, 0.75f}, {0.5f, 0.9f}, {0.75f, 0.6f}, {0.55f, 0.35f}, {0.2f, 0.42f}}, p.accent);
  p.Poly({{0.0f, -0.2f}, {0.5f, -0.05f}, {0.65f, -0.45f}, {0.3f, -0.75f}, {-0.1f, -0.55f}}, p.light);
}

// Each stroke is lower, shorter and thinner than the one before, with half-widths falling from
// 0.85 to 0.2. The added i * 0.05 moves each a little to the right, so the funnel leans.
void Tornado(const Pen& p, Color c) {
  for (int i = 0; i < 6; ++i) {
    const float y = 0.7f - i * 0.27f, w = 0.85f - i * 0.13f;
    p.Line(-w + i * 0.05f, y, w + i * 0.05f, y + 0.05f, 0.14f - i * 0.012f, c);
  }
}

// The spark's colour is a parameter so that bombs on different tiles can differ; the star sits
// just past the end of the fuse at (0.5, 0.6).
void Bomb(const Pen& p, Color spark) {
  p.Disc(-0.1f, -0.15f, 0.6f, p.dark);
  p.Disc(-0.3f, 0.05f, 0.14f, p.light);
  p.Line(0.25f, 0.3f, 0.5f, 0.6f, 0.1f, p.light);
  p.Poly(Turned(Star(6, 0.1f, 0.3f), 0, {0.58f, 0.7f}), spark);
}

// The arm is drawn first, so the body covers its middle and only the ends with the rotors show.
void Drone(const Pen& p) {
  p.Line(-0.85f, 0.2f, 0.85f, 0.2f, 0.08f, p.dark);
  p.Disc(-0.75f, 0.28f, 0.18f, p.accent);
  p.Disc(0.75f, 0.28f, 0.18f, p.accent);
  p.Disc(0, 0, 0.45f, p.light);
  p.Disc(0, -0.05f, 0.18f, p.accent);
  p.Line(-0.2f, -0.45f, -0.35f, -0.75f, 0.07f, p.light);
  p.Line(0.2f, -0.45f, 0.35f, -0.75f, 0.07f, p.light);
}

// The swirl's outer end reaches 0.85, the ring's outer edge, so it is drawn second to run across
// the ring.
void Portal(const Pen& p, Color c) {
  p.Ring(0, 0, 0.85f, 0.62f, p.light);
  Swirl(p, c, 1.6f);
}

void Bird(const Pen& p, Color body) {
  p.Poly({{-0.95f, 0.5f}, {-0.35f, 0.25f}, {0, -0.1f}, {0.35f, 0.25f}, {0.95f, 0.5f}, {0.45f, -0.05f}, {0.1f, -0.35f},
          {0, -0.75f}, {-0.1f, -0.35f}, {-0.45f, -0.05f}}, body);
  p.Disc(0, 0.1f, 0.16f, p.light);
}

// One outline: over the head from right to left, then along a hem that zigzags between -0.75 and
// -0.5 back to the right. The step 0.1834 is a sixth of the 1.1 width, and the last point meets
// the first.
void Ghost(const Pen& p) {
  std::vector<Vector2> ghost;
  for (int i = 0; i <= 12; ++i) ghost.push_back({0.55f * std::cos(kPi * i / 12), 0.25f + 0.55f * std::sin(kPi * i / 12)});
  ghost.push_back({-0.55f, -0.7f});
  for (int i = 0; i <= 6; ++i) ghost.push_back({-0.55f + i * 0.1834f, i % 2 ? -0.5f : -0.75f});
  ghost.push_back({0.55f, 0.25f});
  p.Poly(ghost, p.light);
  p.Disc(-0.2f, 0.3f, 0.11f, p.dark);
  p.Disc(0.2f, 0.3f, 0.11f, p.dark);
}

void Helmets(const Pen& p) {
  // The middle helmet is larger and comes last so that it stands in front of the other two.
  for (const auto& [x, y, s] : std::vector<std::tuple<float, float, float>>{{-0.5f, -0.15f, 0.8f}, {0.5f, -0.15f, 0.8f}, {0, 0.1f, 1.0f}}) {
    std::vector<Vector2> dome;
    for (int i = 0; i <= 10; ++i) dome.push_back({x + 0.4f * s * std::cos(kPi * i / 10), y + 0.4f * s * std::sin(kPi * i / 10)});
    p.Poly(dome, p.light);
    p.Poly({{x - 0.45f * s, y}, {x + 0.45f * s, y}, {x + 0.45f * s, y - 0.12f * s}, {x - 0.45f * s, y - 0.12f * s}}, p.accent);
    p.Line(x, y + 0.4f * s, x, y + 0.62f * s, 0.08f * s, p.accent);
  }
}

// Three arcs of radius 0.55, 0.95 and 1.35 spread about 40 degrees either way from a source at the
// left, which pulls the widest one back to x = 0.65.
void Waves(const Pen& p, Color c) {
  for (int i = 0; i < 3; ++i) p.Arc(-0.7f, 0, 0.55f + i * 0.4f, -0.7f, 0.7f, 0.12f, i == 0 ? p.light : c);
  p.Disc(-0.7f, 0, 0.2f, p.light);
}

void Crack(const Pen& p) {
  p.Poly(Star(8, 0.3f, 0.8f, 10), p.accent);
  p.Line(-0.1f, 0.1f, -0.8f, 0.7f, 0.07f, p.light);
  p.Line(0.1f, -0.1f, 0.6f, -0.85f, 0.07f, p.light);
  p.Line(0.05f, 0.1f, 0.85f, 0.3f, 0.07f, p.light);
  p.Line(-0.05f, -0.1f, -0.8f, -0.4f, 0.07f, p.light);
  p.Disc(0, 0, 0.2f, p.light);
}

// Three nested arrowheads pointing up at 0 degrees, right at -90 and down at 180. The foremost is
// light, which shows the direction.
void Chevrons(const Pen& p, float degrees) {
  for (int i = 0; i < 3; ++i) {
    const float y = -0.55f + i * 0.45f;
    p.Poly(Turned({{-0.7f, y}, {0, y + 0.45f}, {0.7f, y}, {0.7f, y - 0.2f}, {0, y + 0.25f}, {-0.7f, y - 0.2f}}, degrees),
           i == 2 ? p.light : p.accent);
  }
}

// The ticks run from 0.45 to 0.95 and so cross the ring, which lies between 0.6 and 0.75.
void Crosshair(const Pen& p) {
  p.Ring(0, 0, 0.75f, 0.6f, p.light);
  for (int i = 0; i < 4; ++i) {
    const float a = i * kPi / 2;
    p.Line(0.45f * std::cos(a), 0.45f * std::sin(a), 0.95f * std::cos(a), 0.95f * std::sin(a), 0.1f, p.light);
  }
  p.Disc(0, 0, 0.14f, p.accent);
}

void Hive(const Pen& p) {
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 0.3f}, {-0.5f, 0.3f}, {0, 0.6f}, {0.5f, -0.3f}, {-0.5f, -0.3f}, {0, -0.6f}}) {
    std::vector<Vector2> hex;
    for (int i = 0; i < 6; ++i) hex.push_back({x + 0.28f * std::cos(i * kPi / 3), y + 0.28f * std::sin(i * kPi / 3)});
    // Comparing floats for equality works here because the centre cell's coordinates are literal
    // zeros, not computed values.
    p.Poly(hex, (x == 0 && y == 0) ? p.accent : p.light);
  }
}

void Sun(const Pen& p) {
  p.Poly(Star(12, 0.55f, 0.95f), p.accent);
  p.Disc(0, 0, 0.48f, p.light);
}

// The trails end further right as they go down, at -0.1, 0 and 0.1; the notched head is drawn over
// them.
void Streaks(const Pen& p) {
  for (int i = 0; i < 3; ++i) p.Line(-0.9f, 0.4f - i * 0.4f, -0.1f + i * 0.1f, 0.4f - i * 0.4f, 0.1f, p.accent);
  p.Poly({{0.0f, 0.7f}, {0.9f, 0.0f}, {0.0f, -0.7f}, {0.15f, 0.0f}}, p.light);
}

void Fangs(const Pen& p, Color blood) {
  p.Poly({{-0.55f, 0.7f}, {-0.15f, 0.7f}, {-0.35f, -0.3f}}, p.light);
  p.Poly({{0.15f, 0.7f}, {0.55f, 0.7f}, {0.35f, -0.3f}}, p.light);
  Drop(p, blood, 0.4f, {0.35f, -0.6f});
}

void Egg(const Pen& p) {
  std::vector<Vector2> egg;
  for (int i = 0; i < 24; ++i) {
    const float a = i * kPi / 12;
    // Two half ellipses, 0.75 high above and 0.55 below, give the narrower top. They join smoothly
    // because the sine is zero where the height changes.
    egg.push_back({0.5f * std::cos(a), (std::sin(a) > 0 ? 0.75f : 0.55f) * std::sin(a) - 0.05f});
  }
  p.Poly(egg, p.light);
  p.Line(-0.5f, 0.0f, -0.2f, 0.18f, 0.07f, p.accent);
  p.Line(-0.2f, 0.18f, 0.05f, -0.05f, 0.07f, p.accent);
  p.Line(0.05f, -0.05f, 0.3f, 0.2f, 0.07f, p.accent);
  Flame(p, 0.35f, {0, 0.75f});
}

void Tentacles(const Pen& p) {
  for (int t = 0; t < 3; ++t) {
    const float x0 = -0.5f + t * 0.5f;
    for (int i = 0; i < 10; ++i) {
      const float a = i / 10.0f, b = (i + 1) / 10.0f;
      // Adding t to the phase keeps the three strands from waving in step. Each hangs from 0.8 to
      // -0.8 and tapers from 0.16 to 0.07.
      p.Line(x0 + 0.2f * std::sin(a * 5 + t), 0.8f - a * 1.6f, x0 + 0.2f * std::sin(b * 5 + t), 0.8f - b * 1.6f,
             0.16f - 0.1f * a, t == 1 ? p.accent : p.light);
    }
  }
}

void Dome(const Pen& p) {
  std::vector<Vector2> dome;
  for (int i = 0; i <= 16; ++i) dome.push_back({0.85f * std::cos(kPi * i / 16), -0.5f + 0.85f * std::sin(kPi * i / 16)});
  p.Poly(dome, p.accent);
  Bolt(p, 0.5f, {-0.3f, 0.0f});
  Bolt(p, 0.4f, {0.35f, -0.05f});
  p.Line(-0.95f, -0.5f, 0.95f, -0.5f, 0.1f, p.light);
}

void Cloud(const Pen& p) {
  for (const auto& [x, y, r] : std::vector<std::tuple<float, float, float>>{{-0.45f, 0.3f, 0.35f}, {0.05f, 0.5f, 0.45f}, {0.5f, 0.3f, 0.33f}})
    p.Disc(x, y, r, p.dark);
  // Fills the gaps between the puffs and gives the cloud a flat underside; the bolt comes after it
  // so that it stays in front.
  p.Poly({{-0.8f, 0.3f}, {0.85f, 0.3f}, {0.85f, 0.05f}, {-0.8f, 0.05f}}, p.dark);
  Bolt(p, 0.55f, {0.05f, -0.45f});
}

void Brain(const Pen& p) {
  p.Disc(-0.25f, 0.1f, 0.5f, p.accent);
  p.Disc(0.25f, 0.1f, 0.5f, p.accent);
  p.Line(0, 0.55f, 0, -0.35f, 0.06f, p.dark);
  p.Arc(-0.3f, 0.1f, 0.25f, 0.5f, 3.5f, 0.06f, p.light);
  p.Arc(0.3f, 0.1f, 0.25f, -0.4f, 2.6f, 0.06f, p.light);
  p.Poly({{-0.5f, -0.4f}, {0.5f, -0.4f}, {0.3f, -0.85f}, {-0.3f, -0.85f}}, p.light);
}

void Crystal(const Pen& p) {
  p.Poly({{0, 0.9f}, {0.45f, 0.15f}, {0, -0.9f}, {-0.45f, 0.15f}}, p.accent);
  p.Poly({{0, 0.9f}, {0.12f, 0.15f}, {0, -0.9f}, {-0.2f, 0.15f}}, p.light);
}

void Volcano(const Pen& p) {
  p.Poly({{-0.9f, -0.7f}, {0.9f, -0.7f}, {0.3f, 0.15f}, {-0.3f, 0.15f}}, p.dark);
  // At scale 0.55 the flame's foot is at about 0.11, just below the crater's edge at 0.15, so no
  // gap shows between them.
  Flame(p, 0.55f, {0, 0.45f});
}

void Fist(const Pen& p) {
  p.Poly({{-0.55f, -0.55f}, {0.45f, -0.55f}, {0.55f, 0.35f}, {-0.55f, 0.35f}}, p.light);
  for (int i = 0; i < 4; ++i) p.Disc(-0.42f + i * 0.29f, 0.38f, 0.16f, p.light);
  p.Line(-0.35f, 0.15f, 0.35f, 0.15f, 0.05f, p.dark);
  p.Poly({{-0.55f, -0.05f}, {-0.8f, 0.05f}, {-0.75f, 0.3f}, {-0.55f, 0.3f}}, p.light);
  for (int i = 0; i < 3; ++i) p.Line(-0.95f + i * 0.7f, -0.8f, -0.75f + i * 0.7f, -0.65f, 0.06f, p.accent);
}

void Banner(const Pen& p) {
  p.Line(-0.45f, -0.9f, -0.45f, 0.9f, 0.09f, p.dark);
  p.Poly({{-0.4f, 0.85f}, {0.7f, 0.6f}, {0.4f, 0.3f}, {0.7f, 0.0f}, {-0.4f, -0.1f}}, p.accent);
  Flame(p, 0.3f, {0.1f, 0.3f});
}

void Dagger(const Pen& p, float degrees) { Blade(p, degrees, 0.7f); }

void Footsteps(const Pen& p) {
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{-0.35f, -0.5f}, {0.35f, 0.2f}}) {
    p.Disc(x, y, 0.22f, p.light);
    p.Disc(x, y + 0.32f, 0.14f, p.light);
  }
  Swirl(p, p.accent, 1.0f);
}

// One glyph per skill, by hero (catalogue order) and slot (the order of the hero's skill texts).
using Painter = std::function<void(const Pen&)>;

// The accent reaches the painter through the Pen that Paint builds, so the shape functions take on
// the skill's colour without a parameter for it.
struct SkillArt {
  Painter paint;
  Color accent;
};

const Color kFire{1.0f, 0.55f, 0.15f, 1}, kHoly{1.0f, 0.86f, 0.3f, 1}, kBlood{0.85f, 0.12f, 0.15f, 1},
    kPoison{0.45f, 0.9f, 0.25f, 1}, kVoid{0.6f, 0.3f, 0.95f, 1}, kFrost{0.45f, 0.85f, 1.0f, 1},
    kEarth{0.7f, 0.5f, 0.3f, 1}, kStorm{1.0f, 0.95f, 0.4f, 1}, kSteel{0.75f, 0.82f, 0.92f, 1}, kSand{0.95f, 0.8f, 0.5f, 1},
    kSpirit{0.45f, 1.0f, 0.85f, 1}, kMind{1.0f, 0.4f, 0.75f, 1};

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. Row and column are the hero and slot numbers themselves: a row put in the middle
// moves the glyphs of the heroes after it.
const SkillArt& ArtOf(int hero, int slot) {
  static const std::vector<std::vector<SkillArt>> art = {
      // Ravager: Vicious Swing, Leap, Regeneration, Possession
      {{[](const Pen& p) { p.Arc(0, -0.1f, 0.75f, 0.3f, 2.8f, 0.12f, p.accent); Blade(p, -35); }, kSteel},
       {[](const Pen& p) { Chevrons(p, 0); }, kEarth},
       {[](const Pen& p) { Heart(p, kPoison); Plus(p, p.light, 0.45f, {0, 0.05f}); }, kPoison},
       {[](const Pen& p) { Skull(p); p.Poly(Turned(Star(4, 0.2f, 0.5f), 45, {0, -0.1f}), p.accent); Skull(p, 0.85f); }, kBlood}},
      // Crusader: Sweep, Blinding Light, Lay On Hands, Eagle Flight
      {{[](const Pen& p) { p.Arc(0, 0, 0.8f, -0.3f, 3.4f, 0.14f, p.accent); Blade(p, 0); }, kSteel},
       {[](const Pen& p) { Sun(p); }, kHoly},
       {[](const Pen& p) { Plus(p, p.accent, 1.3f); Plus(p, p.light, 0.9f); }, kHoly},
       {[](const Pen& p) { Wing(p, 1); Wing(p, -1); Blade(p, 180, 0.7f); }, kHoly}},
      // Soultaker: Called Shot, Hornet Nest, Rending Dash, Sacrificial Dagger
      {{[](const Pen& p) { Crosshair(p); }, kVoid},
       {[](const Pen& p) { Hive(p); }, kStorm},
       {[](const Pen& p) { Streaks(p); }, kVoid},
       {[](const Pen& p) { Dagger(p, -20); Drop(p, kBlood, 0.35f, {0.55f, -0.5f}); }, kBlood}},
      // Sand Queen: Claim Life, Curse, Summon, Breath Of The Sands
      {{[](const Pen& p) { Drop(p, kBlood); Heart(p, p.light, 0.35f, {0, -0.25f}); }, kBlood},
       {[](const Pen& p) { Eye(p, kVoid); }, kVoid},
       {[](const Pen& p) { Skull(p, 0.8f, {0, 0.1f}); p.Arc(0, -0.55f, 0.7f, 0.2f, 2.9f, 0.1f, p.accent); }, kSand},
       {[](const Pen& p) { Tornado(p, kSand); }, kSand}},
      // Mind-Eater: Parasite, Black Hole, Hive Mind, Devour Mind
      {{[](const Pen& p) { Tentacles(p); }, kMind},
       {[](const Pen& p) { p.Disc(0, 0, 0.85f, p.accent); Swirl(p, p.dark); }, kVoid},
       {[](const Pen& p) { Eye(p, kMind); }, kMind},
       {[](const Pen& p) { Brain(p); }, kMind}},
      // Sunbird: Enflame, Firewall, Flame Of Hope, Rebirth
      {{[](const Pen& p) { Flame(p); }, kFire},
       {[](const Pen& p) { for (int i = 0; i < 3; ++i) Flame(p, 0.5f, {-0.55f + i * 0.55f, -0.2f + (i == 1 ? 0.2f : 0)}); }, kFire},
       {[](const Pen& p) { Bird(p, p.accent); Flame(p, 0.4f, {0, 0.1f}); }, kFire},
       {[](const Pen& p) { Egg(p); }, kFire}},
      // Pill Bug: Chakram, Flash Bomb, Burrow, Dwarven Firebomb
      {{[](const Pen& p) { p.Ring(0, 0, 0.8f, 0.45f, p.light); p.Poly(Star(6, 0.75f, 0.95f), p.accent); p.Ring(0, 0, 0.8f, 0.45f, p.light); }, kSteel},
       {[](const Pen& p) { p.Poly(Star(10, 0.5f, 1.0f), p.accent); Bomb(p, p.light); }, kStorm},
       {[](const Pen& p) { p.Poly({{-0.9f, -0.5f}, {-0.5f, 0.1f}, {0.5f, 0.1f}, {0.9f, -0.5f}}, p.accent); Chevrons(p, 180); }, kEarth},
       {[](const Pen& p) { Bomb(p, kFire); Flame(p, 0.4f, {0.55f, 0.62f}); }, kFire}},
      // Red Storm: Charge, Caladbolg, Push Through, Shatter Blow
      {{[](const Pen& p) { Streaks(p); }, kBlood},
       {[](const Pen& p) { p.Arc(0, -1.3f, 1.6f, 1.1f, 2.05f, 0.18f, p.accent); Blade(p, 0, 1.15f); }, kBlood},
       {[](const Pen& p) { p.Poly({{-0.6f, 0.7f}, {0.2f, 0.7f}, {0.2f, -0.2f}, {-0.2f, -0.7f}, {-0.6f, -0.2f}}, p.light); Chevrons(p, -90); }, kSteel},
       {[](const Pen& p) { Crack(p); }, kBlood}},
      // Ghost Emperor: Chi Blast, Spirit Form, Inspire, Eternal Army
      {{[](const Pen& p) { p.Disc(0.2f, 0, 0.5f, p.accent); p.Disc(0.2f, 0, 0.28f, p.light); Streaks(p); }, kSpirit},
       {[](const Pen& p) { Ghost(p); }, kSpirit},
       {[](const Pen& p) { Banner(p); }, kHoly},
       {[](const Pen& p) { Helmets(p); }, kSpirit}},
      // Shade Countess: Poison Bolt, Hail of Arrows, Ghost Step, Void Portal
      {{[](const Pen& p) { Arrow(p, -45); Drop(p, kPoison, 0.35f, {-0.55f, -0.55f}); }, kPoison},
       {[](const Pen& p) { for (int i = 0; i < 3; ++i) Arrow(p, 180, 0.6f, {-0.55f + i * 0.55f, (i == 1 ? -0.1f : 0.15f)}); }, kVoid},
       {[](const Pen& p) { Footsteps(p); }, kVoid},
       {[](const Pen& p) { Portal(p, kVoid); }, kVoid}},
      // Electric Demon: Call Lightning, Static Field, Dust Devil, Reap the Whirlwind
      {{[](const Pen& p) { Bolt(p); }, kStorm},
       {[](const Pen& p) { Dome(p); }, kStorm},
       {[](const Pen& p) { Tornado(p, kEarth); }, kEarth},
       {[](const Pen& p) { Cloud(p); }, kStorm}},
      // Giant: Ground Spikes, Floating Rocks, Eruption, Enrage Land
      {{[](const Pen& p) { Spikes(p); }, kEarth},
       {[](const Pen& p) { Rocks(p); }, kEarth},
       {[](const Pen& p) { Volcano(p); }, kFire},
       {[](const Pen& p) { Fist(p); }, kEarth}},
      // Barbarian: Slam, Dash, Vampirism, Berserk
      {{[](const Pen& p) { p.Line(-0.6f, -0.6f, 0.45f, 0.45f, 0.12f, p.dark); p.Poly(Turned({{-0.45f, -0.25f}, {0.45f, -0.25f}, {0.45f, 0.25f}, {-0.45f, 0.25f}}, 45, {0.35f, 0.35f}), p.light); p.Arc(-0.45f, -0.6f, 0.4f, 0, 3.14f, 0.08f, p.accent); }, kSteel},
       {[](const Pen& p) { Streaks(p); }, kEarth},
       {[](const Pen& p) { Fangs(p, kBlood); }, kBlood},
       {[](const Pen& p) { Skull(p); p.Poly({{-0.6f, 0.55f}, {-0.25f, 0.65f}, {-0.75f, 1.0f}}, p.accent); p.Poly({{0.6f, 0.55f}, {0.25f, 0.65f}, {0.75f, 1.0f}}, p.accent); }, kBlood}},
      // R77: Wave Impact, Combat Drones, Empower, Overload
      {{[](const Pen& p) { Waves(p, kFrost); }, kFrost},
       {[](const Pen& p) { Drone(p); }, kFrost},
       {[](const Pen& p) { Chevrons(p, 0); }, kStorm},
       {[](const Pen& p) { p.Ring(0, 0, 0.85f, 0.65f, p.accent); Bolt(p, 0.8f); }, kStorm}},
      // Alice: her four spells
      {{[](const Pen& p) { Heart(p, kMind); }, kMind},
       {[](const Pen& p) { p.Poly(Star(5, 0.4f, 0.9f), p.light); }, kHoly},
       {[](const Pen& p) { Crystal(p); }, kFrost},
       {[](const Pen& p) { Portal(p, kMind); p.Poly(Star(5, 0.15f, 0.35f), p.light); }, kMind}},
  };
  // A hero number outside the table falls back to the nearest row, so a negative one gets the
  // first and one that is too high the last.
  const auto& heroArt = art[std::clamp(hero, 0, static_cast<int>(art.size()) - 1)];
  // Relies on each row holding four entries; a shorter row would be read past its end.
  return heroArt[std::clamp(slot, 0, 3)];
}

}  // namespace

void SkillGlyphs::Paint(AtlasCanvas& canvas, Engine::Rect area, int hero, int slot, Color heroColour) {
  // Lifts the colour towards white: a channel of 0 becomes 0.35 and one of 0.5 becomes 0.7, while
  // 1 would give 1.05 and is capped. Even a black hero colour gives a visible tile.
  const Color light{std::min(1.0f, heroColour.r * 0.7f + 0.35f), std::min(1.0f, heroColour.g * 0.7f + 0.35f),
                    std::min(1.0f, heroColour.b * 0.7f + 0.35f), 1};
  const Color deep{heroColour.r * 0.35f, heroColour.g * 0.35f, heroColour.b * 0.35f, 1};
  const float radius = area.width * 0.16f;
  canvas.RoundedRect(area.x, area.y, area.width, area.height, radius, light, deep);
  const bool ultimate = slot == 3;
  const Color rim = ultimate ? Color{1.0f, 0.8f, 0.25f, 1} : Color{0.08f, 0.07f, 0.12f, 0.9f};
  // A tile 100 pixels wide gets a rim of 7 pixels for slot 3 and 4 for the others. The floor of 2
  // keeps the rim visible on small tiles.
  canvas.RoundedFrame(area.x, area.y, area.width, area.height, radius, std::max(2.0f, area.width * (ultimate ? 0.07f : 0.04f)), rim);
  const SkillArt& art = ArtOf(hero, slot);
  const Color glyphLight{1.0f, 0.98f, 0.92f, 1}, glyphDark{0.12f, 0.1f, 0.16f, 1};
  // The shadow has to come first so that the coloured glyph covers it and only the offset edge
  // shows.
  for (const bool shadow : {true, false}) {
    // With r at 0.34 of the width, the unit circle spans 68 percent of the tile, which leaves room
    // for the rim and the shadow's offset.
    Pen pen{canvas, area.x + area.width / 2, area.y + area.height / 2, area.width * 0.34f, glyphLight, art.accent, glyphDark, shadow};
    art.paint(pen);
  }
}

}  // namespace Brightmarch
