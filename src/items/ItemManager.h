#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
class UIAtlas;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine
class Analytics;
class AttributesController;
class Skill;

// The player's item slots in a match: the loadout taken into it with its stock, one item object
// per held item, arming on a tap, the cooldown its effect script reports, the greyed HUD while
// items cannot be used, resets when a user hero dies and passives on a respawn. The in-match store
// works on the slot lists directly and then asks for a redraw.
class ItemManager : public Vantiry::Singleton<ItemManager> {
 public:
  static constexpr int kLoadoutPlaces = 3;
  static constexpr int kSlots = 5;
  static constexpr int kPlayerTeam = 1;
  static constexpr Engine::Vector3 kDisposePosition{-2000, -10000, -3000};
  static constexpr const char* kGridPath = "UI Root/HUDPanelWidget/ItemPanel/Grid";
  static constexpr const char* kIconAtlas = "Items";

  void Reflect(Engine::Reflector& r) override;
  void FixedUpdate() override;

  void AwakeMe();
  void Initialize();
  void StartMe();
  void SetTutorial(bool isTutorial);
  void UseItem(int index, Engine::GameObject* hero, bool tutorial);
  void ConfirmItemActivation(int team, int itemIndex);
  void SetCooldown(int team, int itemIndex, float cooldown);
  void SetGlobalCooldown(int team, float CooldownValue, int itemIndex);
  void FailedItem(int index);
  void CheckDeadHeros();
  void DeactivateAllPassives(int index);
  void ActivateAllPassives(int index);
  void EnableItemUsage(bool enableItens) { itensEnabled = enableItens; }
  void ShowSlots(bool value);
  void UpdateShowItemSlots();
  void UpdateItemSlots();

  bool isUsingItem() const { return globalCooldown > 0; }
  bool isUsingItemIndex(int itemIndex) const;
  // The parallel lists read by slot with bounds: the store adds a slot to `lstItens` first and
  // the stock on closing, while physics steps still run in the store's first moments.
  int quantity(int itemIndex) const;
  float cooldownAt(int itemIndex) const;
  int itemsCount() const { return static_cast<int>(itemQuantity.size()); }

  // A slot button's click (1 to 5): the player's order through the input control.
  void OnSlotClicked(int slot);
  // "itemIcon01" .. "itemIcon05", and the same followed by "grey".
  static std::string SlotSprite(int slot, bool grey);

  bool bInstance = false;
  std::vector<Engine::Ref<Skill>> lstItens;
  int blueSide = -1;
  float globalCooldown = 0;
  float globalCooldownComparer = 0;
  Engine::Vector3 disposePosition = kDisposePosition;
  Engine::Ref<AttributesController> playerHero;
  std::vector<Engine::Rect> normalIcons;
  std::vector<Engine::Rect> grayIcons;
  std::array<Engine::Ref<Engine::Transform>, kSlots> levelBackground{};
  std::vector<float> cooldownLst;
  std::vector<bool> isItemActive;
  std::vector<float> cooldownComparer;
  std::vector<int> itemQuantity;
  std::array<Engine::Ref<Engine::UIButton>, kSlots> m_itemSlots{};
  std::array<Engine::Ref<Engine::UISprite>, kSlots> m_itemIcons{};
  std::array<Engine::Ref<Engine::UILabel>, kSlots> m_quantityLabel{};
  std::array<Engine::Ref<Engine::UISprite>, kSlots> m_cooldownBar{};
  std::array<Engine::Ref<Engine::GameObject>, kSlots> m_cancelIcon{};
  Engine::Ref<Engine::UIGrid> m_grid;
  bool itensEnabled = true;
  Engine::Ref<Analytics> analytics;
  bool bInitialized = false;
  std::shared_ptr<Engine::UIAtlas> m_itemIconAtlas;
  bool isGray = true;
  bool bSelectedItem = false;

 private:
  void FindSlotWidgets(Engine::GameObject* grid);
  void LoadHeldItem(int i);
  void DrawSlot(int i, bool passive);
  void PointAtlas(int i, Engine::Rect normal, Engine::Rect grey);
  void MarkAtlasChanged();
  void SetSlotShown(int i, bool shown);
  void SetBarSprite(int i, bool grey);
  void SetBarFill(int i, float fill);
  void SetCancel(int i, bool shown);
  void SetQuantityLabel(int i, bool shown);
  void StepGrey();
  void StepCooldowns(float step);
  bool slotValid(int i) const { return i >= 0 && i < static_cast<int>(lstItens.size()); }
  bool tutorialMatch() const;
  Skill* item(int i) const;
};
