#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Subsystem.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/RenderFrame.h"

namespace Engine {

class UIAnchor;
class UIRoot;
class UIWidget;

// Gathers the GUI every frame: lays out roots and anchors for the screen, sorts the widgets in
// draw order (panel depth, then widget depth, then the order they were enabled), turns them into
// screen-space quads for the GUI camera, and finds the topmost widget under a point for touches.
// The GUI's world space is the screen's pixels, origin bottom-left.
class UISystem {
 public:
  static constexpr int kGuiLayer = 18;

  // Lays out the enabled roots, then the enabled anchors, each in scene order.
  static void UpdateLayout(Vector2Int screenSize);
  // Roots and anchors join the layout while enabled.
  static void Track(UIRoot* root);
  static void Untrack(UIRoot* root);
  static void Track(UIAnchor* anchor);
  static void Untrack(UIAnchor* anchor);
  static std::vector<UIWidget*> SortedWidgets();
  // The topmost widget with raycastTarget under the point, inside every clipping panel above it;
  // widgets `passOver` accepts (when given) are looked through, as if they were not there.
  static UIWidget* Raycast(Vector2 screenPoint, bool (*passOver)(const UIWidget&) = nullptr);
  static GameObject* RaycastObject(Vector2 screenPoint);

  // The orthographic camera the GUI is drawn and touched through.
  static RenderCamera GuiCamera(Vector2Int screenSize);
  // Adds the GUI camera and the quads of every visible widget.
  static void AppendToFrame(RenderFrame& frame, Vector2Int screenSize);
  // A frame nobody draws (headless): what AppendToFrame settles that shows without its quads (the
  // sizes labels take from their text, textures loaded).
  static void PrepareUndrawn(Vector2Int screenSize);
};

// Plugs the GUI into the engine loop: after the input subsystem fed the frame's events, lay out and
// route the touches to widgets before the behaviours update. The render subsystem calls
// UISystem::AppendToFrame when it builds its frame.
class UISubsystem final : public Subsystem {
 public:
  const char* name() const override { return "UI"; }
  void OnFrameBegin() override;
};

}  // namespace Engine
