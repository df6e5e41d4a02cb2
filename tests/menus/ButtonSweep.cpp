/*
 * Walks the live GUI and reports layout faults as readable lines, so an empty list means that none
 * were found. VisibleButtons and VisibleLabels pick what the player can see, and the other sweeps
 * start from them or from the widgets in drawing order, comparing boxes in screen pixels. Nothing
 * is cached: the buttons and labels returned are bare pointers into the scene as it stands, so a
 * changed screen needs a fresh sweep.
 */
#include "ButtonSweep.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/script/PressAim.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace {

using Engine::GameObject;

// The GUI camera's depth range (UISystem): widgets parked outside it are not drawn.
bool WithinCameraDepth(float worldZ) {
  // The camera sits at z -1000, so world z from -999.9 to 4000 is drawn.
  const float distance = worldZ + 1000;
  return distance >= 0.1f && distance <= 5000;
}

bool OnScreen(Engine::Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= Engine::Input::screenWidth() && point.y <= Engine::Input::screenHeight();
}

bool Drawn(const Engine::UIWidget& widget) {
  return widget.finalAlpha() > 0.001f && WithinCameraDepth(widget.worldCorners()[0].z);
}

// The middle has to be on the screen and inside the panel's clipping; a widget without a panel is
// not clipped.
bool DrawnAt(const Engine::UIWidget& widget, Engine::Vector2 middle) {
  if (!Drawn(widget) || !OnScreen(middle)) return false;
  const Engine::UIPanel* panel = widget.panel();
  return panel == nullptr || panel->IsVisible({middle.x, middle.y, 0});
}

// Paths that find nothing are dropped, so an empty result can mean that none of the panels exists;
// callers decide how to treat that.
std::vector<const GameObject*> FrontObjects(const std::vector<std::string>& front) {
  std::vector<const GameObject*> objects;
  for (const std::string& path : front) {
    if (const GameObject* object = GameObject::Find(path)) objects.push_back(object);
  }
  return objects;
}

bool Within(const GameObject& object, const std::vector<const GameObject*>& front) {
  return std::any_of(front.begin(), front.end(), [&](const GameObject* root) {
    return &object == root || object.transform()->IsChildOf(root->transform());
  });
}

struct Area {
  // Starts inside out, so the first corner added sets all four sides, and a box with nothing added
  // overlaps nothing.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(const Engine::UIWidget& widget) {
    for (const Engine::Vector3& c : widget.worldCorners()) {
      x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
  }
  bool Overlaps(const Area& other) const { return other.x1 > x0 && other.x0 < x1 && other.y1 > y0 && other.y0 < y1; }
  bool Overlaps(const Engine::UIWidget& widget) const {
    Area other;
    other.Add(widget);
    return Overlaps(other);
  }
};

// Where a label's printed text lies, taken round the label's middle.
Area PrintedArea(Engine::UILabel& label) {
  Area box;
  box.Add(label);
  const Engine::Vector3 scale = label.transform()->lossyScale();
  const Engine::Vector2 printed = label.printedSize();
  const float midX = (box.x0 + box.x1) / 2, midY = (box.y0 + box.y1) / 2;
  // Printed size is in the label's own units, so its scale turns it into pixels; abs keeps a
  // mirrored label from giving a box inside out. At scale 0.5, a text 200 wide round x 300 covers
  // 250 to 350.
  const float halfW = printed.x * std::abs(scale.x) / 2, halfH = printed.y * std::abs(scale.y) / 2;
  return {midX - halfW, midY - halfH, midX + halfW, midY + halfH};
}

// Parts of a panel hidden by moving them off the screen, as the older screens do, are not on show.
bool OnScreen(const Engine::UIWidget& widget) {
  const Area screen{0, 0, static_cast<float>(Engine::Input::screenWidth()), static_cast<float>(Engine::Input::screenHeight())};
  return screen.Overlaps(widget);
}

// A widget that puts something on the screen: a label with text, or any other drawn widget.
bool PutsSomethingOnScreen(const Engine::UIWidget& widget) {
  if (const auto* label = dynamic_cast<const Engine::UILabel*>(&widget)) return !label->text().empty();
  return true;
}

}  // namespace

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name();
  for (const Engine::Transform* up = object.transform()->parent(); up != nullptr; up = up->parent())
    path = up->gameObject()->name() + "/" + path;
  return path;
}

std::vector<GameObject*> VisibleButtons() {
  std::vector<GameObject*> visible;
  for (Engine::UIButton* button : GameObject::FindObjectsOfType<Engine::UIButton>()) {
    GameObject* object = button->gameObject();
    if (!button->isActiveAndEnabled() || !button->isEnabled() || !object->activeInHierarchy()) continue;
    const Engine::UIWidget* widget = object->GetComponent<Engine::UIWidget>();
    const std::optional<Engine::PressAim> aim = Engine::AimPress(*object);
    // A button counts as seen where a press would be aimed, which need not be its centre. Callers
    // rely on this filter: every object returned has a widget and an aim, and they use both
    // without checking.
    if (widget == nullptr || !aim || !DrawnAt(*widget, aim->point)) continue;
    visible.push_back(object);
  }
  std::sort(visible.begin(), visible.end(),
            [](const GameObject* a, const GameObject* b) { return ObjectPath(*a) < ObjectPath(*b); });
  return visible;
}

std::vector<std::string> ButtonsCutByTheScreenEdge() {
  constexpr float kTolerance = 1;
  std::vector<std::string> cut;
  for (const GameObject* object : VisibleButtons()) {
    for (const Engine::Vector3& c : object->GetComponent<Engine::UIWidget>()->worldCorners()) {
      // One pixel of slack: on a 1280 wide screen a corner at 1281 passes and one at 1281.5 is
      // reported.
      if (c.x < -kTolerance || c.y < -kTolerance || c.x > Engine::Input::screenWidth() + kTolerance ||
          c.y > Engine::Input::screenHeight() + kTolerance) {
        cut.push_back(ObjectPath(*object) + " is cut by the screen's edge");
        break;
      }
    }
  }
  return cut;
}

std::vector<std::string> UnreachableButtons(const std::vector<std::string>& front) {
  const std::vector<const GameObject*> inFront = FrontObjects(front);
  std::vector<std::string> misses;
  for (const GameObject* object : VisibleButtons()) {
    const std::optional<Engine::PressAim> aim = Engine::AimPress(*object);
    // With a panel in front the rule turns round for buttons outside it: a touch that reaches them
    // is the fault. With no panel found, every visible button has to be reachable.
    if (!inFront.empty() && !Within(*object, inFront)) {
      if (aim->onTarget) misses.push_back(ObjectPath(*object) + " takes a touch beside the panel in front");
      continue;
    }
    if (aim->onTarget) continue;
    misses.push_back(ObjectPath(*object) + " " + aim->Miss() +
                     (aim->landing != nullptr ? " (" + ObjectPath(*aim->landing) + ")" : std::string()));
  }
  return misses;
}

std::vector<std::string> DrawnOverFront(const std::vector<std::string>& front) {
  const std::vector<const GameObject*> inFront = FrontObjects(front);
  // A missing panel is reported, since an empty list would pass as no fault.
  if (inFront.empty()) return {"no panel in front: " + (front.empty() ? std::string() : front[0])};
  const std::vector<Engine::UIWidget*> order = Engine::UISystem::SortedWidgets();
  Area area;
  size_t first = order.size();
  for (size_t i = 0; i < order.size(); ++i) {
    if (!Drawn(*order[i]) || !OnScreen(*order[i]) || !Within(*order[i]->gameObject(), inFront)) continue;
    area.Add(*order[i]);
    // The index of the front's lowest drawn widget. If none is drawn it stays at order.size() and
    // the loop below does not run.
    first = std::min(first, i);
  }
  std::vector<std::string> over;
  // Later in the order means drawn on top. With the front starting at index 4, an overlapping
  // stranger at 3 is behind it and one at 6 is reported, even if another front widget follows at
  // 7.
  for (size_t i = first + 1; i < order.size(); ++i) {
    const Engine::UIWidget& widget = *order[i];
    if (Within(*widget.gameObject(), inFront) || !Drawn(widget) || !OnScreen(widget) || !PutsSomethingOnScreen(widget) ||
        !area.Overlaps(widget))
      continue;
    over.push_back(ObjectPath(*widget.gameObject()) + " draws over the panel in front");
  }
  return over;
}

std::map<std::string, Engine::UILabel*> VisibleLabels() {
  std::map<std::string, Engine::UILabel*> labels;
  for (Engine::UILabel* label : GameObject::FindObjectsOfType<Engine::UILabel>()) {
    if (!label->isActiveAndEnabled() || label->text().empty() || !label->gameObject()->activeInHierarchy()) continue;
    Engine::Vector3 sum;
    for (const Engine::Vector3& corner : label->worldCorners()) sum += corner;
    if (!DrawnAt(*label, {sum.x / 4, sum.y / 4})) continue;
    std::string path = ObjectPath(*label->gameObject());
    // Objects may share a path, and emplace would drop the second; they become path, path#2,
    // path#3 in the order found.
    for (int n = 2; labels.contains(path); ++n) path = ObjectPath(*label->gameObject()) + "#" + std::to_string(n);
    labels.emplace(path, label);
  }
  return labels;
}

std::map<std::string, std::string> VisibleLabelTexts() {
  std::map<std::string, std::string> texts;
  for (const auto& [path, label] : VisibleLabels()) texts.emplace(path, label->text());
  return texts;
}

std::vector<std::string> LabelsOnOtherButtons(const std::string& within) {
  const std::vector<const GameObject*> area = FrontObjects({within});
  std::vector<GameObject*> buttons = VisibleButtons();
  std::erase_if(buttons, [&](const GameObject* button) { return !Within(*button, area); });
  std::vector<std::string> faults;
  for (const auto& [path, label] : VisibleLabels()) {
    if (!Within(*label->gameObject(), area)) continue;
    const Area text = PrintedArea(*label);
    for (const GameObject* button : buttons) {
      const Engine::Transform* own = label->transform();
      // A label on its own button is meant to overlap it, and so is a button placed under a label.
      if (own->IsChildOf(button->transform()) || button->transform()->IsChildOf(own)) continue;
      if (!text.Overlaps(*button->GetComponent<Engine::UIWidget>())) continue;
      faults.push_back(path + " lies on " + ObjectPath(*button));
    }
  }
  return faults;
}

std::vector<std::string> LabelsOutside(const std::string& frame, float border, const std::string& labels) {
  const GameObject* object = GameObject::Find(frame);
  const Engine::UIWidget* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
  if (!widget) return {frame + " is not a widget"};
  // An empty labels path means the labels under the frame itself; otherwise they may hang
  // elsewhere in the scene.
  const GameObject* holder = labels.empty() ? object : GameObject::Find(labels);
  if (!holder) return {labels + " is not found"};
  const std::vector<const GameObject*> area = {holder};
  Area inside;
  inside.Add(*widget);
  // The border is taken off each side, so a frame from 100 to 500 with a border of 10 leaves 110
  // to 490; with the half pixel allowed below, text reaching 490.5 still passes.
  inside = {inside.x0 + border, inside.y0 + border, inside.x1 - border, inside.y1 - border};
  std::vector<std::string> faults;
  for (const auto& [path, label] : VisibleLabels()) {
    if (!Within(*label->gameObject(), area)) continue;
    const Area text = PrintedArea(*label);
    // Half a pixel for the rounding of a glyph's edge.
    if (text.x0 + 0.5f < inside.x0 || text.x1 - 0.5f > inside.x1 || text.y0 + 0.5f < inside.y0 || text.y1 - 0.5f > inside.y1)
      faults.push_back(path + " \"" + label->text() + "\" reaches outside " + frame);
  }
  return faults;
}

// The size is kept in several places that have to agree, and the layout comes last so that it is
// worked out with the new size.
void UseScreenSize(int width, int height) {
  Engine::Input::SetScreenSize(width, height);
  Engine::UIRoot::SetScreenSize({width, height});
  Engine::Camera::SetScreenSize({width, height});
  Engine::UISystem::UpdateLayout({width, height});
}
