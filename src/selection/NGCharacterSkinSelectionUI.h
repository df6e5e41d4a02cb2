#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/SkinTemplate.h"

class HeroModelAltar;
class NGCharacterSelectionUI;

namespace Engine {
class TweenPosition;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace Engine

// The skin panel over the hero card: one card per skin of the hero with its own altar, background,
// bonuses and price or skin-card progress; the focused skin is chosen, bought, or rented for one
// match with crystals or a video.
class NGCharacterSkinSelectionUI : public Engine::Behaviour {
 public:
  enum class ButtonType : uint8_t { Selected = 0, Select = 1, Unlock = 2, NotEnoughtCards = 3 };
  // `m_labels` by position.
  enum Label : uint8_t { SelectedCaption, Title, UnlockCaption1, UnlockCaption2, UnlockPrice, RentPrice, RentCaption,
                         RentTooltip, LabelCount };
  static constexpr int kSkinCardsToUnlock = 200;
  static constexpr uint16_t kSkinCardBase = 512;

  // One skin card.
  struct SkinUI {
    Engine::Ref<Engine::UISprite> sprite, frame, bg;
    std::vector<Engine::Ref<Engine::UISprite>> currencyIcon;
    std::vector<Engine::Ref<Engine::UILabel>> currenctLabel;
    Engine::Ref<Engine::GameObject> unlockArea, statsBG, rentButton;
    Engine::Ref<Engine::UIProgressBar> progressBar;
    Engine::Ref<Engine::UISprite> progressFill;
    Engine::Ref<Engine::UILabel> progressLabel, rentedLabel;
    Engine::Ref<Engine::UIGrid> statsGrid;
    std::vector<Engine::Ref<Engine::UISprite>> statsIcons;
    std::vector<Engine::Ref<Engine::UILabel>> statsLabels;
    Engine::Ref<HeroModelAltar> model;
    void Reflect(Engine::Reflector& reflector);
  };

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnDestroy() override;

  void Display(bool visible, uint8_t heroAutoID = 0);
  bool inScreen() const { return inScreen_; }

  void FocusSkin1() { FocusSkin(0); }
  void FocusSkin2() { FocusSkin(1); }
  void FocusSkin3() { FocusSkin(2); }
  void FocusSkin4() { FocusSkin(3); }
  void FocusSkin5() { FocusSkin(4); }
  void FocusSkin6() { FocusSkin(5); }
  void FocusSkin(uint8_t index);
  void SelectSkinWidget() { SelectSkin(false); }
  void SelectSkin(bool rented);
  void PurchaseSkin();
  void RentSkin();
  void RentSkinByAd();
  bool SkinRentable();
  void UpdateSkinsUI();
  void UpdateButtons(ButtonType type);
  void OnRewardedWatched();
  void OnCurrencyUpdate();

  // The rent price: the floor of the remote ratio times the skin's price.
  static int RentCost(int price);
  // Renting needs the free edition, the pre-match count reached and a ratio above 0.
  static bool RentOffered();

  uint8_t heroAutoID() const { return m_heroAutoID; }
  uint8_t focused() const { return m_index; }
  uint8_t selectedSkin() const { return m_selectedSkin; }
  bool useRent() const { return m_useRent; }

  Engine::Ref<Engine::TweenPosition> m_tween;
  Engine::Ref<Engine::UIScrollView> m_scroll;
  std::vector<SkinUI> m_skinsUI;
  std::vector<Engine::Ref<Engine::UIButton>> m_buttons;
  Engine::Ref<Engine::GameObject> m_nextButton, m_rentButton, m_heroUnlockButton, m_blocker;
  Engine::Ref<Engine::UISprite> m_buyButtonIcon;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  // The hero panel that owns this one: its card follows the chosen skin.
  Engine::Ref<NGCharacterSelectionUI> m_heroPanel;

 private:
  // The hero's skins, priced for the edition, in list order.
  std::vector<SkinTemplate> Skins() const;
  bool HeroOwned(bool withPopup) const;
  void DrawCard(size_t position, SkinTemplate& skin, bool heroOwned);
  void DrawPrice(SkinUI& card, const SkinTemplate& skin, bool has);
  void DrawStats(SkinUI& card, size_t position, const SkinTemplate& skin);
  void DrawFocus(SkinUI& card, size_t position, const SkinTemplate& skin, bool has, bool heroOwned);
  void SetLabel(Label label, const std::string& text) const;

  uint8_t m_index = 0;
  uint8_t m_heroAutoID = 0;
  uint8_t m_skinInfocus = 0;
  uint8_t m_selectedSkin = 0;
  bool m_useRent = false;
  bool m_heroUnlockButtonWasActive = false;
  bool inScreen_ = false;
  // The video rent this panel asked for: only its own "skin_rent" video rents.
  bool rentVideoAsked_ = false;
  int watchedSubscription_ = 0;
  int currencySubscription_ = 0;
};
