#pragma once

#include <cstdint>

#include "config/HeroStats.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "selection/MenuItem.h"

namespace Engine {
class GameObject;
class SpriteText;
class Transform;
class UIButton;
}  // namespace Engine
namespace SpriteMenus {
class ItemTemplate;
}
class Analytics;
class MapSelectionTemplate;
class MapsAttributesController;
class OlderHeroCard;
class SetUpMatch;

// The state button of the older sprite menus' hero, item and stage cards: one button per state
// (select, buy or unlock, selected, locked), the prices of the next purchase, and what a press
// does in each state. Only the button of the current state is active.
class GUIButtonState : public Engine::Behaviour {
 public:
  enum class ControllerKind : int32_t { None = 0, HERO = 1, ITEM = 2, MAP = 3 };
  enum class State : int32_t { Available = 0, Buyable = 1, Selected = 2, Locked = 3 };

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  // Finds the card, sets the starting state and prices; only the first run acts.
  void StartUp();
  void ChangeStateClickSound();
  void ChangeState();
  void ChangeState(State newState);
  void UpdateButton();
  void SetSelected(bool isSelected) { selected = isSelected; }
  void SetBoughtHero(bool forceUpdate);
  void SaveBoughtHero();
  void ShowNotification() {}

  ControllerKind controllerClass = ControllerKind::None;
  State state = State::Available;
  Engine::Ref<Engine::UIButton> buttonSelected, buttonAvailable, buttonBuyable, buttonLocked;
  Engine::Ref<Engine::Transform> transformSelected, transformAvailable, transformBuyable, transformLocked;
  bool isGold = false;
  Engine::Ref<SetUpMatch> setupMatch;
  Engine::Ref<Engine::GameObject> locked, gold, crystals;
  Engine::Ref<Engine::SpriteText> price, text, centerText, quantity;
  Engine::Ref<Engine::GameObject> levelUpHeroButton;
  Engine::Ref<Engine::SpriteText> levelUpPrice, levelUpText;
  Engine::Ref<OlderHeroCard> heroTemplate;
  HeroStatsPtr heroStats;
  MenuItemPtr iAttributes;
  MapsAttributesController* mAttributes = nullptr;
  bool selected = false;
  Engine::Ref<Analytics> analytics;
  int32_t tempGold = 0, tempCrystal = 0;
  bool started = false;

 private:
  void StartMap();
  void StartItem();
  void StartHero();
  void ActMap();
  void ActItem();
  void ActHero();
  void PurchaseItem();
  void NextItemPrices(bool paidInGold);
  void PurchaseHero();
  void DrawAvailable();
  void DrawBuyable();
  void DrawItemBuyable();
  void DrawSelected();
  void DrawLocked();
  void DrawQuantity();
  void ShowCurrency(bool inGold);
  bool CardFilled() const;
  SpriteMenus::ItemTemplate* itemCard() const;
  int itemStock() const;
  int itemMaxLevel() const;
};

template <>
struct Engine::EnumNames<GUIButtonState::ControllerKind> {
  using T = GUIButtonState::ControllerKind;
  static constexpr std::pair<std::string_view, T> values[] = {{"None", T::None}, {"HERO", T::HERO}, {"ITEM", T::ITEM}, {"MAP", T::MAP}};
};

template <>
struct Engine::EnumNames<GUIButtonState::State> {
  using T = GUIButtonState::State;
  static constexpr std::pair<std::string_view, T> values[] = {
      {"Available", T::Available}, {"Buyable", T::Buyable}, {"Selected", T::Selected}, {"Locked", T::Locked}};
};
