/*
 * Checks about once a second whether the player's hero can be seen, logs the answer, and destroys
 * its own object when the seconds run out. Update keeps the time and Problems does the checking:
 * screen edges first, then the HUD, then structures of the hero's own side. An empty answer is
 * logged as "in view", and it also stands for moments with nothing to check, such as a dead hero.
 */
#include "flow/HeroViewWatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UIWidget.h"
#include "units/AttributesController.h"

namespace {

using Engine::Vector3;

// The HUD's buttons: every shown widget below these objects of the match's HUD.
constexpr const char* kHudButtons[] = {"JoystickPanel/ButtonsContainer", "JoystickPanel/MovementJoystick",
                                       "HUDPanel/SkillPanel", "HeroSelectPanel"};
// Also keeps points away from the border: on a screen 1920 wide, x must lie between 24 and 1896.
constexpr float kEdgeMargin = 24;  // pixels

struct NamedRect {
  std::string name;
  Engine::Rect rect;
};

// Problems compares these rectangles with projected screen points, so both must use the same
// coordinates.
std::vector<NamedRect> HudButtons() {
  std::vector<NamedRect> rects;
  for (const std::string path : kHudButtons) {
    // The part before the slash is looked up among all objects and the rest below it.
    // "HeroSelectPanel" has no slash, so the whole name is looked up and is itself the root.
    const size_t slash = path.find('/');
    Engine::GameObject* first = Engine::GameObject::Find(path.substr(0, slash));
    Engine::Transform* root = !first ? nullptr
                              : slash == std::string::npos ? first->transform()
                                                           : first->transform()->Find(path.substr(slash + 1));
    if (!root || !root->gameObject()->activeInHierarchy()) continue;
    for (Engine::UIWidget* widget : root->gameObject()->GetComponentsInChildren<Engine::UIWidget>()) {
      const std::array<Vector3, 4> c = widget->worldCorners();
      // Corners 0 and 2 are opposite each other; taking the minimum and maximum makes their order
      // irrelevant.
      const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
      const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
      // A widget must exceed 8 in both directions to count, so one of 200 by 8 is left out.
      if (x1 - x0 > 8 && y1 - y0 > 8) rects.push_back({widget->gameObject()->name(), {x0, y0, x1 - x0, y1 - y0}});
    }
  }
  return rects;
}

// Whether the segment from `from` to `to` passes through the box before its last stretch (the hero).
bool Crosses(Vector3 from, Vector3 to, const Engine::Bounds& box) {
  // Both are fractions of the segment, narrowed axis by axis to the part inside the box. On a
  // segment from 0 to 10, a box from 4 to 6 gives 0.4 to 0.6 and crosses, while one starting at
  // 9.8 enters at 0.98, past the 0.97 limit, and does not.
  float enter = 0, leave = 0.97f;
  const Vector3 d = to - from, lo = box.min(), hi = box.max();
  for (int axis = 0; axis < 3; ++axis) {
    // A segment parallel to these faces would divide by almost zero. It is either between them all
    // the way or never.
    if (std::fabs(d[axis]) < 1e-6f) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    float a = (lo[axis] - from[axis]) / d[axis], b = (hi[axis] - from[axis]) / d[axis];
    // A segment running towards lower values meets the upper face first.
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a), leave = std::min(leave, b);
    if (enter > leave) return false;
  }
  return true;
}

// The structure of the hero's side, if any, whose shown parts stand between the camera and `point`.
const AttributesController* Blocking(Vector3 eye, Vector3 point, int structureLayer) {
  // Returns the first match found, which need not be the one nearest the camera.
  for (const AttributesController* unit : Engine::Object::FindObjectsOfType<AttributesController>()) {
    if (unit->gameObject()->layer() != structureLayer) continue;
    for (Engine::RenderComponent* renderer : unit->gameObject()->GetComponentsInChildren<Engine::RenderComponent>()) {
      // The test uses the bounding box, so a gap in the structure's shape still counts as
      // blocking.
      if (renderer->enabled() && renderer->gameObject()->layer() == structureLayer && Crosses(eye, point, renderer->bounds()))
        return unit;
    }
  }
  return nullptr;
}

}  // namespace

std::string HeroViewWatch::Problems() {
  InputController* input = InputController::instance();
  const AttributesController* hero = input ? input->heroInfo.get() : nullptr;
  const Engine::Camera* camera = Engine::Camera::main();
  if (!hero || !camera) return {};
  const std::string& state = hero->activeStateName();
  if (hero->onMortoLayer() || state == "ZeroHP" || state == "Dead" || state == "Waiting Respawn") return {};
  // The tutorial flies the camera to what a lesson shows; the hero is framed again when it comes back.
  const SmoothFollow* follow = camera->GetComponent<SmoothFollow>();
  const Engine::Transform* heroTarget = hero->cameraTarget ? hero->cameraTarget.get() : hero->transform();
  // Ends the check early, since the hero's place on screen means little while the camera follows
  // another target.
  if (follow && follow->target.get() != heroTarget) return "the camera shows something else";
  const Vector3 at = hero->transform()->position();
  // Without PivotTop the hero counts as 2 high, and with it as at least 1. A height of 3 puts the
  // chest at 1.5 and the head at 2.55.
  const float height = hero->PivotTop ? std::max(1.0f, hero->PivotTop->position().y - at.y) : 2.0f;
  const Vector3 chest = at + Vector3(0, height * 0.5f, 0), head = at + Vector3(0, height * 0.85f, 0);
  const Engine::Vector2Int size = Engine::Camera::screenSize();
  std::ostringstream problems;
  for (const Vector3& point : {at, head}) {
    const Vector3 p = camera->WorldToScreenPoint(point);
    // A point behind the camera can still project to coordinates within the screen, so depth is
    // tested first.
    if (p.z <= 0 || p.x < kEdgeMargin || p.y < kEdgeMargin || p.x > size.x - kEdgeMargin || p.y > size.y - kEdgeMargin)
      problems << "off the screen at (" << std::lround(p.x) << ", " << std::lround(p.y) << "); ";
  }
  const Vector3 middle = camera->WorldToScreenPoint(chest);
  for (const NamedRect& button : HudButtons())
    if (button.rect.Contains({middle.x, middle.y})) problems << "under the HUD's " << button.name << "; ";
  const int side = Engine::LayerMask::NameToLayer(hero->onRedLayer() ? "RedStructures" : "BlueStructures");
  const Vector3 eye = camera->transform()->position();
  const AttributesController* first = Blocking(eye, chest, side);
  // Both chest and head must be covered, so a hero with one of them showing is not reported. The
  // two may be covered by different structures; the one before the chest is named.
  if (first && Blocking(eye, head, side)) problems << "hidden behind its own " << first->gameObject()->name() << "; ";
  return problems.str();
}

void HeroViewWatch::Update() {
  sinceLast_ += Engine::Time::deltaTime();
  if (sinceLast_ < 1) return;
  // Subtracting rather than zeroing keeps the remainder, so the reports do not drift. After a
  // frame of 3 seconds the next frames catch up, one report each.
  sinceLast_ -= 1;
  ++second_;
  const std::string problems = Problems();
  Engine::Debug::Log("Hero view: second " + std::to_string(second_) + ": " + (problems.empty() ? "in view" : problems),
                     "HeroViewWatch");
  // Counted down after the report, so even a starting value of 0 gives one line.
  if (--secondsLeft <= 0) Destroy(gameObject());
}
