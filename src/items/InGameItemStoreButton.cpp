/*
 * Shows one of three button faces for a store row and passes presses on to that row. UpdateButton
 * picks the face from the row's slot and stock, then moves the faces in depth instead of switching
 * them off. It has to be called again after the slot or stock changes, as nothing here watches the
 * row.
 */
#include "items/InGameItemStoreButton.h"

#include "items/InGameStoreManager.h"
#include "items/ItemTemplateInGame.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

void InGameItemStoreButton::Reflect(Engine::Reflector& r) {
  r.Field("template", templateRow);
  r.Field("buttonBlue", buttonBlue);
  r.Field("buttonOrange", buttonOrange);
  r.Field("buttonGreen", buttonGreen);
  r.Field("buttonText", buttonText);
}

void InGameItemStoreButton::UpdateButton() {
  const ItemTemplateInGame* row = templateRow.get();
  if (!row) return;
  Engine::GameObject* face = buttonBlue.get();
  std::string caption = Strings::MENU_SELECT_ITEM_SHORT.str();
  // Being held is tested before stock, so an item in a slot shows orange even at zero stock.
  if (row->HeldSlot() >= 0) {
    face = buttonOrange.get();
    caption = Strings::MENU_BUY.str();
  } else if (row->ReadStock() < 1) {
    face = buttonGreen.get();
    caption = Strings::MENU_BUY.str();
  }
  shown_ = face;
  const float ownDepth = transform()->position().z;
  for (Engine::GameObject* each : {buttonBlue.get(), buttonOrange.get(), buttonGreen.get()}) {
    if (!each) continue;
    Engine::Vector3 at = each->transform()->position();
    at.z = each == face ? ownDepth : kHiddenWorldDepth;
    each->transform()->SetPosition(at);
  }
  if (!buttonText) return;
  buttonText->SetText(caption);
  // Done after the faces are moved, since the caption takes its place from the chosen face, offset
  // by -0.5 in z.
  if (face) buttonText->transform()->SetPosition(face->transform()->position() + Engine::Vector3{0, 0, kTextLift});
}

void InGameItemStoreButton::ButtonPress() {
  if (InGameStoreManager* store = InGameStoreManager::instance()) store->PlayClickSound();
  if (ItemTemplateInGame* row = templateRow.get()) row->BuyProduct();
}
