#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/ObjectTable.h"

namespace Engine {
class Camera;
class Transform;
}

// The HUD overlay's view of the world. The HUD widget layer is drawn by the GUI's own camera,
// whose world is the screen's pixels, so a world point shows where the world camera sees it.
class HudOverlay {
 public:
  static constexpr int kHudLayer = 26;

  // A placement noted headless, to be made when someone looks.
  struct Noted;

  // What the world camera's screen point of a world point depends on, with the HUD's screen: plain
  // numbers only, compared bit for bit in one go.
  struct View {
    Engine::ObjectId camera;
    uint32_t cameraStamp = 0;
    float fieldOfView = 0, orthographicSize = 0;
    uint32_t orthographic = 0;
    Engine::Rect rect;
    Engine::Vector3 shake;
    Engine::Vector2Int cameraScreen, hudScreen;
  };

  // What a holder was last placed from. Kept by whoever places a holder every frame: while the
  // world point, the camera's view and the screen are the same and nothing moved the holder or a
  // parent since, the holder already stands where the placement would put it.
  struct Placement {
    bool kept = false;
    uint64_t viewEpoch = 0;  // the view placed in (ViewNow's numbering)
    Engine::Vector3 world;
    Engine::ObjectId holder;
    uint32_t holderStamp = 0;
    // Headless, the note this holder's placements are written into: rewritten in place each time,
    // so a holder placed every frame is never looked up.
    std::shared_ptr<Noted> note;
  };

  // The screen the HUD lays out on, in pixels; follows the window.
  static Engine::Vector2Int screenSize();
  // Whether anyone sees the overlay: a headless run draws nothing.
  static bool drawn();
  // Puts `holder` over the world point as the world camera sees it, at local depth 0.
  static void Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world);
  // The same for a holder placed every frame. Headless, nothing the game reads depends on where a
  // holder stands, so the placement is only noted, to be made when someone looks (PlaceNoted).
  static void Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world,
                    Placement& last);
  // Makes every noted placement, as the frames that noted them would have: each holder ends where
  // its last placement puts it, seen by the camera as it stood then.
  static void PlaceNoted();
  // Forgets the noted placements (a new start of the game).
  static void ForgetNoted();

 private:
  // A view, as read once: with the number that changes only when the view does.
  struct NumberedView {
    View view;
    uint64_t epoch = 0;
  };
  static View ViewOf(const Engine::Camera& worldCamera);
  // The camera's view now. Its lens and the screens are read once a frame (a frame's bars share
  // them); a move of the camera, which the frame's late passes make, is seen at once.
  static const NumberedView& ViewNow(const Engine::Camera& worldCamera);
  static void Note(Engine::Transform& holder, const Engine::Camera& worldCamera, const NumberedView& view,
                   Engine::Vector3 world, std::shared_ptr<Noted>& note);
  static void PlaceAt(Engine::Transform& holder, Engine::Vector3 screen, Engine::Vector2Int screenSize);
};
