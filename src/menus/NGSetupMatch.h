#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"

class AbsWidgetPanel;
namespace ArenaPVP {
class NGArenaPVPUI;
}
class ChestUI;
class NGArenaSelectionUI;
class NGCharacterSelectionUI;
class NGChest;
class NGFreeChest;
class NGItemSelectionUI;
class NGMainMenu;
class NGStore;

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITweener;
}  // namespace Engine

// The hub of the menu's widget screens: every full-screen panel is reached through it, and it
// holds the shared frame around them (currency bar, Next and Back, the badge chest, the daily
// rewards and the free-crystal panel). The set-up controller binds its Next and Back at start and
// shows or hides it on each panel switch.
class NGSetupMatch : public Vantiry::Singleton<NGSetupMatch> {
 public:
  using Click = std::function<void()>;

  static constexpr int kBadgeChestCost = 300;
  static constexpr const char* kMatchChestTimer = "matchChest";
  static constexpr int kBadgeChestId = 2;
  static constexpr int kBadgeReminderId = 3;
  static constexpr int kBadgeReminderHours = 4;
  static constexpr float kDailyLabelSeconds = 0.2f;
  static constexpr const char* kPopupTemplate = "UI/UIPopup";

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  NGSetupMatch& Init(Click nextClick, Click backClick, Click plusClick);
  void Display(bool visible);
  void ShowFreemiumPanel(bool visible);
  void ShowMenuTab(bool visible);
  // The chest slot row and the free chest, which the tab strip brings along.
  void ShowChestRow(bool visible);
  // The daily-rewards button, while the daily rewards are offered.
  void ShowDailyRewards(bool visible);
  void UpdateNextButtonLabel();
  void UpdateCurrency(const std::string& gold, const std::string& gems);
  void UpdateBadgeProgress();
  void OnTimerUpdate(const std::string& id);
  void BadgeChest();
  void DailyRewards();
  void FreeChestVideo();
  void RewardedVideo();

  bool inScreen() const;
  Engine::UIButton* nextBtn() const;
  Engine::UIButton* backBtn() const;
  Engine::UIButton* freeChestButton() const;
  bool IsFreemiumPanelActive() const;
  int nextRefreshes() const { return nextRefreshes_; }

  Engine::Ref<NGMainMenu> mainMenu;
  Engine::Ref<AbsWidgetPanel> options;
  Engine::Ref<NGArenaSelectionUI> arenaSelectionUI;
  Engine::Ref<NGCharacterSelectionUI> charSelectionUI;
  Engine::Ref<NGItemSelectionUI> itemSelectionUI;
  Engine::Ref<ArenaPVP::NGArenaPVPUI> arenaPVPUI;
  Engine::Ref<ChestUI> chestUI;
  Engine::Ref<NGStore> shopUI;
  Engine::Ref<Engine::GameObject> normalUI;
  Engine::Ref<NGFreeChest> freeChest;
  Engine::Ref<Engine::GameObject> menuTab;
  // The chest slot row: shown with the menu tabs, hidden under the hero and item panels.
  Engine::Ref<Engine::GameObject> m_chestSlots;
  Engine::Ref<Engine::GameObject> eventsUI;
  Engine::Ref<Engine::UIGrid> m_buttonsAreaGrid, m_buttonsAreaPVPGrid;
  Engine::Ref<Engine::UIButton> m_nextBtn, m_newNextBtn;
  std::vector<Engine::Ref<Engine::UIButton>> m_backBtn;
  Engine::Ref<Engine::UIButton> m_rulesBtn, m_changeBtn, m_refreshBtn;
  std::vector<Engine::Ref<Engine::UIButton>> m_shopButtons;
  Engine::Ref<Engine::UIButton> m_badgeChest;
  Engine::Ref<Engine::GameObject> m_dailyRewardsButton;
  Engine::Ref<Engine::UITweener> m_dailyLabelTween;
  Engine::Ref<Engine::UIGrid> m_freeCrystalsContainer;
  Engine::Ref<Engine::GameObject> m_buttonsArea, m_currencyArea;
  Engine::Ref<Engine::UIProgressBar> m_badgeProgress;
  Engine::Ref<Engine::UISprite> m_badgeFill;
  std::vector<Engine::Ref<NGChest>> m_chests;
  Engine::Ref<Engine::GameObject> m_logo;
  Engine::Ref<Engine::UILabel> m_nextBtnLabel;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  std::vector<Engine::Ref<Engine::UILabel>> m_currencyLabels;

 private:
  Engine::UILabel* Label(size_t index) const;
  void SetLabel(size_t index, const std::string& text) const;
  void SetFixedLabels();
  void SetNextLabel(const std::string& text) const;
  void UpdateDailyLabel();
  static bool DailyRewardsValid();
  void ShowBadgeGroup(bool shown) const;

  std::vector<Engine::Ref<AbsWidgetPanel>> m_allPanels;
  float m_updateDelay = 0;
  int nextRefreshes_ = 0;
  bool timerListening_ = false;
};
