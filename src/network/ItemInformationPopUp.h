#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
class Transform;
class UITexture;
}  // namespace Engine
class NetSkill;

// The networked store's item detail popup: shown in front of the match, hidden far below, and its
// button asks the store to put the item into the hero's slots. Its labels name what it is meant
// to show; nothing fills them in this build.
class ItemInformationPopUp : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  void Show();
  void Hide();
  void BuyUpgrade();
  void UpdatePopUp(NetSkill* item, int indexStore) {}

  Engine::Ref<Engine::SpriteText> ItemName, ItemLevelCurrentLabel, ItemLevelNextLabel, ItemQuantity, ItemLevel, ItemValue,
      ItemDescription, ButtonText;
  Engine::Ref<Engine::UITexture> ItemPicture;
  std::vector<Engine::Ref<Engine::SpriteText>> AttributeNames, AttributeLevelCurrent, AttributeLevelNext;
  Engine::Ref<Engine::Transform> buttonParent, levelBackground, quantityBackground;
  int currentItemIndex = 0, currentItemPrice = 0;
};
