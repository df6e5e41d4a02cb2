#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class UISprite;
}  // namespace Engine
class ItemTemplateInGame;
class Skill;

// The in-match store's detail popup of one row: name, description, picture, stock, price, the
// item's stat lines at its level and, for items with levels, the next level's values.
class ItemInformationPopUpSingle : public Engine::Behaviour {
 public:
  // Places in the GUI's own frame, whose origin is the screen's centre.
  static constexpr Engine::Vector3 kShownPosition{0, 0, -194};
  static constexpr Engine::Vector3 kHiddenPosition{0, -20000, 0};

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void UpdatePopUp(Skill* item, ItemTemplateInGame* row);
  void Show();
  void Hide();
  void BuyUpgrade();

  Engine::Ref<Engine::SpriteText> ItemName, ItemDescription, ItemQuantity, ItemLevel, ItemValue, ButtonText;
  Engine::Ref<Engine::SpriteText> ItemLevelCurrentLabel, ItemLevelNextLabel;
  Engine::Ref<Engine::UISprite> ItemPicture;
  std::vector<Engine::Ref<Engine::SpriteText>> AttributeNames, AttributeLevelCurrent, AttributeLevelNext;
  std::vector<Engine::Ref<Engine::UISprite>> AttributesArrows;
  int currentItemPrice = 0;
  Engine::Ref<ItemTemplateInGame> itemTemplate;
  Engine::Ref<Engine::GameObject> buttonParent;
  Engine::Ref<Engine::GameObject> crystalIcon, goldIcon;
  Engine::Ref<Engine::GameObject> quantityBackground, levelBackground;

 private:
  void ShowTexts(const Skill& item);
  void ShowLevels(const Skill& item);
  void ShowNextLine(size_t line, bool shown);
};
