#include "platform/ui/UISystem.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace Engine {
namespace {

constexpr float kInvisibleAlpha = 0.001f;

// The GUI camera looks along +z from in front of every root; the older screens hide a widget by
// moving it before the near plane or past the far one.
constexpr float kCameraZ = -1000;
constexpr float kNearClip = 0.1f;
constexpr float kFarClip = 5000;

bool WithinCameraDepth(float worldZ) {
  const float distance = worldZ - kCameraZ;
  return distance >= kNearClip && distance <= kFarClip;
}

struct SortKey {
  int panelDepth;
  int depth;
  size_t order;
};

bool DrawnBefore(const SortKey& a, const SortKey& b) {
  if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.order < b.order;
}

// A nested panel's depth counts from the panel it lies in: at 0 it draws at its parent's depth, its
// widgets among the parent's by their own depths; above 0 it draws over them. Remembered for one
// pass over the widgets, as many share a panel.
class PanelDepths {
 public:
  int Of(const UIPanel* panel) {
    if (panel == nullptr) return 0;
    const auto found = known_.find(panel);
    if (found != known_.end()) return found->second;
    const int depth = panel->depth + Of(panel->parentPanel());
    known_.emplace(panel, depth);
    return depth;
  }

 private:
  std::unordered_map<const UIPanel*, int> known_;
};

bool Visible(const UIWidget* widget) {
  return widget->isActiveAndEnabled() && widget->gameObject()->activeInHierarchy();
}

Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

bool Overlaps(float x0, float y0, float x1, float y1, const Rect& area) {
  return x1 >= area.x && x0 <= area.xMax() && y1 >= area.y && y0 <= area.yMax();
}

// Glyph quads are listed in `glyphQuads`: the glyph texture is synced only after every label laid out.
// A quad wholly off the screen or outside its panel's clip is left out: the older screens park
// hidden panels below the screen, and the rasteriser would still take in every one of their quads.
void AppendWidget(UIWidget& widget, const Rect& screen, UIDrawList& scratch, std::vector<QuadItem>& out,
                  std::vector<size_t>& glyphQuads) {
  const float alpha = widget.finalAlpha();
  if (alpha <= kInvisibleAlpha) return;
  scratch.quads.clear();
  widget.OnFill(scratch);
  if (scratch.quads.empty()) return;
  const UIPanel* panel = widget.panel();
  const std::optional<Rect> clip = panel != nullptr ? panel->combinedClip() : std::nullopt;
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  const Matrix4x4 toWorld = widget.transform()->localToWorldMatrix();
  // Widgets left on the default layer would also be drawn by the scene's cameras: they go to the GUI's.
  const int objectLayer = widget.gameObject()->layer();
  const int layer = objectLayer == 0 ? UISystem::kGuiLayer : objectLayer;
  for (const UIQuad& quad : scratch.quads) {
    QuadItem item;
    for (int c = 0; c < 4; ++c) {
      item.corners[c] = toWorld.MultiplyPoint3x4({quad.corners[c].x, quad.corners[c].y, 0});
      item.uvs[c] = quad.uvs[c];
      item.colors[c] = Faded(quad.colors[c], alpha);
    }
    // Screen-space quads draw flat, in widget order: the camera's depth range decides here what is
    // seen, where the flat projection would have cut everything off the z = 0 plane but a unit.
    if (!WithinCameraDepth(item.corners[0].z)) continue;
    for (Vector3& corner : item.corners) corner.z = 0;
    const float x0 = std::min({item.corners[0].x, item.corners[1].x, item.corners[2].x, item.corners[3].x});
    const float x1 = std::max({item.corners[0].x, item.corners[1].x, item.corners[2].x, item.corners[3].x});
    const float y0 = std::min({item.corners[0].y, item.corners[1].y, item.corners[2].y, item.corners[3].y});
    const float y1 = std::max({item.corners[0].y, item.corners[1].y, item.corners[2].y, item.corners[3].y});
    if (!Overlaps(x0, y0, x1, y1, screen) || (clip && !Overlaps(x0, y0, x1, y1, *clip))) continue;
    item.texture = quad.texture;
    if (quad.glyphs) glyphQuads.push_back(out.size());
    item.clip = clip;
    item.screenSpace = true;
    item.layer = layer;
    out.push_back(item);
  }
}

// Enabled components of one kind, handed out in the order a scene walk finds them (parents before
// children, so an anchor inside an anchored widget is placed after it); sorted again only after the
// list changed.
template <typename T>
class LayoutList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    items_.push_back(item);
    ordered_ = false;
  }
  void Remove(T* item) { std::erase(items_, item); }
  const std::vector<T*>& InSceneOrder() {
    if (!ordered_) SortInSceneOrder();
    return items_;
  }

 private:
  void SortInSceneOrder() {
    std::unordered_map<const GameObject*, size_t> position;
    const std::vector<GameObject*> walk = GameObject::AllObjects(true);
    for (size_t i = 0; i < walk.size(); ++i) position.emplace(walk[i], i);
    const auto key = [&](const T* item) {
      const GameObject* object = item->gameObject();
      const auto found = position.find(object);
      const auto& components = object->components();
      const auto own = std::find_if(components.begin(), components.end(),
                                    [&](const auto& component) { return component.get() == item; });
      return std::pair(found != position.end() ? found->second : walk.size(), own - components.begin());
    };
    std::stable_sort(items_.begin(), items_.end(), [&](const T* a, const T* b) { return key(a) < key(b); });
    ordered_ = true;
  }

  std::vector<T*> items_;
  bool ordered_ = true;
};

// A root leaves as it is disabled, which the scenes' reset does to every object.
LayoutList<UIRoot>& Roots() {
  static LayoutList<UIRoot> roots;  // kept by design
  return roots;
}

LayoutList<UIAnchor>& Anchors() {
  static LayoutList<UIAnchor> anchors;  // kept by design, as the roots are
  return anchors;
}

// The widgets a headless frame settled, in the order it settled them, and what decided which they
// were: while no widget changed that and no hierarchy changed, the next frame settles the same ones.
struct SettledWidgets {
  bool held = false;
  uint64_t revision = 0;
  LookupStamp lookups;
  std::vector<UIWidget*> widgets;

  bool Hold() const { return held && revision == UIWidget::settleRevision() && lookups.Holds(); }
};

SettledWidgets& LastSettled() {
  static SettledWidgets settled;  // kept by design: a widget gone or disabled moves the revision on
  return settled;
}

bool Settles(const UIWidget* widget) {
  return widget->settlesUndrawn() && Visible(widget) && widget->finalAlpha() > kInvisibleAlpha;
}

// Read before the widgets are asked: a change they make themselves shows on the next frame.
void SettleAll(SettledWidgets& settled) {
  settled.held = true;
  settled.revision = UIWidget::settleRevision();
  settled.lookups.Take();
  settled.widgets.clear();
  const auto& all = UIWidget::activePreparingWidgets();
  for (size_t i = 0; i < all.size(); ++i) {
    UIWidget* widget = all[i];
    if (!Settles(widget)) continue;
    settled.widgets.push_back(widget);
    widget->PrepareFill();
  }
}

// Settling changes nothing that decides which widgets settle; should a widget do so all the same,
// they are looked for again.
void SettleKept(SettledWidgets& settled) {
  for (size_t i = 0; i < settled.widgets.size(); ++i) {
    if (!settled.Hold()) return SettleAll(settled);
    settled.widgets[i]->PrepareFill();
  }
}

}  // namespace

void UISystem::UpdateLayout(Vector2Int screenSize) {
  UIRoot::SetScreenSize(screenSize);
  // Copied: a root or an anchor may switch others on or off as it moves them.
  const std::vector<UIRoot*> roots = Roots().InSceneOrder();
  for (UIRoot* root : roots) {
    if (root->isActiveAndEnabled()) root->UpdateScale();
  }
  const std::vector<UIAnchor*> anchors = Anchors().InSceneOrder();
  for (UIAnchor* anchor : anchors) {
    if (anchor->isActiveAndEnabled()) anchor->Apply();
  }
}

void UISystem::Track(UIRoot* root) { Roots().Add(root); }
void UISystem::Untrack(UIRoot* root) { Roots().Remove(root); }
void UISystem::Track(UIAnchor* anchor) { Anchors().Add(anchor); }
void UISystem::Untrack(UIAnchor* anchor) { Anchors().Remove(anchor); }

// Visible widgets in drawing order.
std::vector<UIWidget*> UISystem::SortedWidgets() {
  const auto& all = UIWidget::activeWidgets();
  std::vector<std::pair<SortKey, UIWidget*>> keyed;
  keyed.reserve(all.size());
  PanelDepths panelDepths;
  for (size_t i = 0; i < all.size(); ++i) {
    UIWidget* widget = all[i];
    if (!Visible(widget)) continue;
    keyed.push_back({{panelDepths.Of(widget->panel()), widget->depth(), i}, widget});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return DrawnBefore(a.first, b.first); });
  std::vector<UIWidget*> sorted;
  sorted.reserve(keyed.size());
  for (const auto& entry : keyed) sorted.push_back(entry.second);
  return sorted;
}

// The hit drawn last, as the drawing order would give it, found in one pass over the widgets: a
// still mouse asks every frame, and sorting them all for it cost more than the rest of the UI.
UIWidget* UISystem::Raycast(Vector2 screenPoint, bool (*passOver)(const UIWidget&)) {
  const Vector3 point{screenPoint.x, screenPoint.y, 0};
  const auto& all = UIWidget::activeWidgets();
  UIWidget* top = nullptr;
  SortKey topKey{};
  PanelDepths panelDepths;
  for (size_t i = 0; i < all.size(); ++i) {
    UIWidget* widget = all[i];
    if (!widget->raycastTarget || !Visible(widget) || !widget->ContainsWorldPoint(point)) continue;
    const UIPanel* panel = widget->panel();
    if ((panel != nullptr && !panel->IsVisible(point)) || (passOver && passOver(*widget))) continue;
    const SortKey key{panelDepths.Of(panel), widget->depth(), i};
    if (top == nullptr || DrawnBefore(topKey, key)) {
      top = widget;
      topKey = key;
    }
  }
  return top;
}

GameObject* UISystem::RaycastObject(Vector2 screenPoint) {
  UIWidget* widget = Raycast(screenPoint);
  return widget != nullptr ? widget->gameObject() : nullptr;
}

RenderCamera UISystem::GuiCamera(Vector2Int screenSize) {
  RenderCamera camera;
  camera.name = "GUICamera";
  camera.orthographic = true;
  camera.orthographicSize = screenSize.y * 0.5f;
  camera.position = {screenSize.x * 0.5f, screenSize.y * 0.5f, kCameraZ};
  camera.nearClipPlane = kNearClip;
  camera.farClipPlane = kFarClip;
  camera.depth = 100;
  camera.clearFlags = CameraClearFlags::Depth;
  camera.cullingMask = 1u << kGuiLayer;
  camera.screenSize = screenSize;
  return camera;
}

void UISystem::AppendToFrame(RenderFrame& frame, Vector2Int screenSize) {
  RenderCamera camera = GuiCamera(screenSize);
  const Rect screen(0, 0, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
  UIFontSystem& fonts = UIFontSystem::instance();
  UIDrawList scratch;
  std::vector<QuadItem> quads;
  std::vector<size_t> glyphQuads;
  // Labels may grow the glyph atlas as they lay out, which moves the glyphs of labels gathered
  // before them: gather once more when that happens.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = fonts.atlas().generation();
    quads.clear();
    glyphQuads.clear();
    for (UIWidget* widget : SortedWidgets()) AppendWidget(*widget, screen, scratch, quads, glyphQuads);
    if (fonts.atlas().generation() == generation) break;
  }
  const Texture* glyphTexture = fonts.SyncTexture();
  for (const size_t index : glyphQuads) quads[index].texture = glyphTexture;
  for (const QuadItem& quad : quads) camera.cullingMask |= 1u << (quad.layer & 31);
  frame.cameras.push_back(camera);
  frame.quads.insert(frame.quads.end(), quads.begin(), quads.end());
}

// Unsorted: a label's size does not depend on the order the labels lay out in (only where their
// glyphs land in the atlas does, which nothing reads undrawn).
// The widgets to settle are looked for again only after something that decides them changed.
void UISystem::PrepareUndrawn(Vector2Int) {
  UIFontSystem& fonts = UIFontSystem::instance();
  SettledWidgets& settled = LastSettled();
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = fonts.atlas().generation();
    if (attempt == 0 && settled.Hold()) {
      SettleKept(settled);
    } else {
      SettleAll(settled);
    }
    if (fonts.atlas().generation() == generation) break;
  }
}

void UISubsystem::OnFrameBegin() {
  UISystem::UpdateLayout({Input::screenWidth(), Input::screenHeight()});
  UICamera::ProcessInput();
}

}  // namespace Engine
