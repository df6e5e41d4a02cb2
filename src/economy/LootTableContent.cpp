/*
 * Binds the nested chest records to their serialized field names: a chest id holds tags, each tag
 * holds one content, and the content holds its counts, ranges and drop lists. The strings are the
 * keys of the stored data, so they must change together with it.
 */
#include "economy/LootTableContent.h"

#include "config/Constants.h"
#include "economy/LootMath.h"
#include "platform/engine/Reflector.h"

namespace Loot {

void LootTableContent::ChestDrop::Reflect(Engine::Reflector& r) {
  r.Field("rarity", rarity);
  r.Field("rate", rate);
}

void LootTableContent::GuaranteedChestDrop::Reflect(Engine::Reflector& r) {
  r.Field("type", type);
  r.Field("id", id);
  r.Field("quantity", quantity);
}

void LootTableContent::Reflect(Engine::Reflector& r) {
  r.Field("dropHeroAmount", dropHeroAmount);
  r.Field("dropItemAmount", dropItemAmount);
  r.Field("dropSkinAmount", dropSkinAmount);
  r.Field("maxUniqueDrops", maxUniqueDrops);
  r.Field("goldRange", goldRange);
  r.Field("gemRange", gemRange);
  r.Field("dropList", dropList);
  r.Field("guaranteedDrops", guaranteedDrops);
}

std::vector<float> LootTableContent::dropRates() const { return LootMath::Rates(dropList); }

int LootTableContent::dropTotalAmount() const {
  // With 3 hero, 2 item and 1 skin draws this gives 3 while CHEST_NO_SKINS is set, and 6
  // otherwise.
  if (Constants::CHEST_NO_SKINS) return dropHeroAmount;
  return dropHeroAmount + dropItemAmount + dropSkinAmount;
}

void LootTableTag::Reflect(Engine::Reflector& r) {
  r.Field("chestTag", chestTag);
  r.Field("chestContent", chestContent);
}

void LootTableId::Reflect(Engine::Reflector& r) {
  r.Field("chestId", chestId);
  r.Field("chestTags", chestTags);
}

}  // namespace Loot
