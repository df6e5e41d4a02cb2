/*
 * Resizes a box built from nine sprites and puts its edges and corners around the background.
 * Awake finds the sprites under the "Card" child and Start records the resting position, so both
 * must have run before CreateFrame. A sprite that is not found stays null and is skipped, and
 * without a background the measured size is 0.
 */
#include "menus/SimpleBox.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UISprite.h"

namespace {

// Accepts a null card, so a box without "Card" ends up with nine empty references and no crash in
// Awake.
Engine::Ref<Engine::UISprite> Piece(Engine::Transform* card, const char* name) {
  Engine::Transform* found = card ? card->Find(name) : nullptr;
  return Engine::Ref<Engine::UISprite>(found ? found->gameObject()->GetComponent<Engine::UISprite>() : nullptr);
}

}  // namespace

void SimpleBox::Reflect(Engine::Reflector& r) { r.Field("anchor", anchor); }

void SimpleBox::Awake() {
  Engine::Transform* card = transform()->Find("Card");
  background = Piece(card, "Background");
  upperLeft = Piece(card, "UpperLeft");
  upperRight = Piece(card, "UpperRight");
  bottomLeft = Piece(card, "BottomLeft");
  bottomRight = Piece(card, "BottomRight");
  upper = Piece(card, "Upper");
  bottom = Piece(card, "Bottom");
  left = Piece(card, "Left");
  right = Piece(card, "Right");
}

void SimpleBox::Start() {
  const Engine::Vector3 at = transform()->localPosition();
  originalPos = {at.x, at.y};
}

float SimpleBox::width() const { return background ? static_cast<float>(background->width()) : 0.0f; }
float SimpleBox::height() const { return background ? static_cast<float>(background->height()) : 0.0f; }

void SimpleBox::RemoveColliders() {
  // Later calls change nothing, so colliderSwitches rises once however often the frame is rebuilt.
  if (removedColliders) return;
  removedColliders = true;
  ++colliderSwitches;
}

void SimpleBox::CreateFrame(float frameWidth, float frameHeight, float yOffSet) {
  RemoveColliders();
  Engine::Debug::Log("setup simplebox (" + std::to_string(frameWidth) + ", " + std::to_string(frameHeight) + ")",
                     "SimpleBox");
  // Fractions are cut off: 200.9 becomes 200.
  const int w = static_cast<int>(frameWidth), h = static_cast<int>(frameHeight);
  if (background) background->SetDimensions(w, h);
  if (upper) upper->SetWidth(w);
  if (bottom) bottom->SetWidth(w);
  if (left) left->SetHeight(h);
  if (right) right->SetHeight(h);
  // Measured from the background after resizing, so the parts follow the size it really took.
  const float hw = width() / 2, hh = height() / 2, fh = height();
  const auto place = [](const Engine::Ref<Engine::UISprite>& part, float x, float y) {
    if (part) part->transform()->SetLocalPosition({x, y, 0});
  };
  // At 200 x 100, the upper-centre anchor puts the bottom-left corner at (-100, -100) and the box
  // hangs below its origin; otherwise that corner is at (-100, -50).
  if (anchor == PopUpFrame::PopUpAnchor::UPPER_CENTER) {
    place(upperLeft, -hw, 0), place(upperRight, hw, 0), place(bottomLeft, -hw, -fh), place(bottomRight, hw, -fh);
    place(upper, 0, 0), place(bottom, 0, -fh), place(right, hw, -hh), place(left, -hw, -hh);
  } else {
    place(upper, 0, hh), place(bottom, 0, -hh), place(right, hw, 0), place(left, -hw, 0);
    place(upperLeft, -hw, hh), place(upperRight, hw, hh), place(bottomLeft, -hw, -hh), place(bottomRight, hw, -hh);
  }
  // Offsets start from the recorded position, so repeated calls do not add up.
  transform()->SetLocalPosition({originalPos.x, originalPos.y + yOffSet, 0});
}
