#include "network/ItemTemplateInGame_MP.h"

#include <algorithm>

#include "localization/Strings.h"
#include "network/NetSkill.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"

namespace {
// The older toolkit hides an element by its depth, keeping x and y.
void HideByDepth(Engine::Transform* element) {
  if (!element) return;
  Engine::Vector3 local = element->localPosition();
  local.z = -2000;
  element->SetLocalPosition(local);
}
}  // namespace

void ItemTemplateInGame_MP::Reflect(Engine::Reflector& r) {
  r.Field("price", price);
  r.Field("itemQuantity", itemQuantity);
  r.Field("orbIcon", orbIcon);
  r.Field("buttonParent", buttonParent);
  r.Field("attributes", attributes);
  r.Field("indexStoreItem", indexStoreItem);
}

void ItemTemplateInGame_MP::SetNewAttributes(NetSkill* newAttributes) {
  attributes = newAttributes;
  instanceCreated = true;
}

void ItemTemplateInGame_MP::UpdateButton() {
  const NetSkill* item = attributes.get();
  if (!item || item->itemOrbs.empty()) return;
  const int last = static_cast<int>(item->itemOrbs.size()) - 1;
  const int level = item->indexLevel;
  if (instanceCreated) {
    iPrice = item->itemOrbs[std::clamp(level + 1, 0, last)];
    if (itemQuantity) itemQuantity->SetText(std::to_string(item->itemMaxLevel > 1 ? level + 1 : item->itemQuantity));
  } else {
    iPrice = item->itemOrbs[std::clamp(level, 0, last)];
    if (itemQuantity) itemQuantity->SetText("0");
  }
  if (item->itemMaxLevel < 2 || level + 1 < item->itemMaxLevel) {
    if (price) price->SetText(std::to_string(iPrice));
    return;
  }
  HideByDepth(orbIcon.get());
  HideByDepth(buttonParent.get());
  if (price) price->SetText(Strings::MULTIPLAYER_MAX.str());
}
