/*
 * Shows and hides the popup by moving its transform, and passes a purchase on to the store.
 * BuyUpgrade sends the current index and price fields as they stand, so they must describe the
 * displayed item before the button is pressed. The popup closes even when there is no store to
 * ask.
 */
#include "network/ItemInformationPopUp.h"

#include "network/MultiPlayerStoreManager.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"

void ItemInformationPopUp::Reflect(Engine::Reflector& r) {
  r.Field("ItemName", ItemName);
  r.Field("ItemPicture", ItemPicture);
  r.Field("AttributeNames", AttributeNames);
  r.Field("AttributeLevelCurrent", AttributeLevelCurrent);
  r.Field("AttributeLevelNext", AttributeLevelNext);
  r.Field("ItemLevelCurrentLabel", ItemLevelCurrentLabel);
  r.Field("ItemLevelNextLabel", ItemLevelNextLabel);
  r.Field("ItemQuantity", ItemQuantity);
  r.Field("ItemLevel", ItemLevel);
  r.Field("ItemValue", ItemValue);
  r.Field("ItemDescription", ItemDescription);
  r.Field("ButtonText", ButtonText);
  r.Field("buttonParent", buttonParent);
  r.Field("levelBackground", levelBackground);
  r.Field("quantityBackground", quantityBackground);
}

// Both positions are absolute, so repeated calls do no harm and Hide has no earlier place to
// remember.
void ItemInformationPopUp::Show() { transform()->SetPosition({0, 0, -194}); }

void ItemInformationPopUp::Hide() { transform()->SetPosition({0, -20000, 0}); }

void ItemInformationPopUp::BuyUpgrade() {
  if (MultiPlayerStoreManager* store = MultiPlayerStoreManager::instance.get()) store->ConfirmPurchase(currentItemIndex, currentItemPrice);
  Hide();
}
