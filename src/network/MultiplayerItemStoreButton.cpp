/*
 * Derives the look of a store row's button from the hero's slots and the row's quantity, and
 * passes presses on to the row. UpdateButton keeps no state, so it has to be called again whenever
 * either of them changes.
 */
#include "network/MultiplayerItemStoreButton.h"

#include "localization/Strings.h"
#include "network/ItemTemplateInGame_MP.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

namespace {

// Moves the face in world depth only; x and y stay.
void AtDepth(Engine::Transform* face, float z) {
  if (!face) return;
  Engine::Vector3 at = face->position();
  at.z = z;
  face->SetPosition(at);
}

}  // namespace

void MultiplayerItemStoreButton::Reflect(Engine::Reflector& r) {
  r.Field("template", templateRow);
  r.Field("buttonBlue", buttonBlue);
  r.Field("buttonOrange", buttonOrange);
  r.Field("buttonGreen", buttonGreen);
  r.Field("buttonText", buttonText);
}

void MultiplayerItemStoreButton::UpdateButton() {
  const ItemTemplateInGame_MP* row = templateRow.get();
  const MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get();
  if (!row || !store) return;
  const bool held = store->HasItem(row->indexStoreItem);
  const bool levelled = row->attributes && row->attributes->itemMaxLevel > 1;
  // Holding the item outranks its quantity: held gives orange even at quantity 2. Not held,
  // quantity 1 gives blue and 0 gives green. The caption follows the same order, with upgrade only
  // for a held item whose itemMaxLevel is above 1.
  Engine::Transform* shown = held ? buttonOrange.get() : row->GetQuantity() >= 1 ? buttonBlue.get() : buttonGreen.get();
  const Text& caption = held ? (levelled ? Strings::MENU_UPGRADE : Strings::MENU_BUY)
                             : row->GetQuantity() >= 1 ? Strings::MENU_SELECT_ITEM_SHORT : Strings::MENU_BUY;
  for (Engine::Transform* face : {buttonBlue.get(), buttonOrange.get(), buttonGreen.get()}) {
    AtDepth(face, face == shown ? transform()->position().z : kAwayDepth);
  }
  if (!buttonText) return;
  buttonText->SetText(caption.str());
  if (shown) {
    // Read after the loop, when the face already has its new depth: a face at z 10 puts the
    // caption at 9.5.
    Engine::Vector3 at = shown->position();
    at.z -= 0.5f;
    buttonText->transform()->SetPosition(at);
  }
}

void MultiplayerItemStoreButton::ButtonPress() {
  if (ItemTemplateInGame_MP* row = templateRow.get()) row->BuyProduct();
}
