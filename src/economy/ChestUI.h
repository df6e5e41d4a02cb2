#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/LootTag.h"
#include "config/Profile.h"
#include "core/Event.h"
#include "economy/ChestInformation.h"
#include "economy/LootDrop.h"
#include "economy/VideoRequest.h"
#include "selection/AbsWidgetPanel.h"

namespace Engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Vantiry::Game {
class GameTimer;
}

class NGChest;

// The chest screen: three timed chest slots, a detail panel for the chest the player taps, the
// opening of every chest of the game (slot chests, the badge and free chests, golden chests, the
// pseudo chest of pending reward cards) with its reveal, and the arrival of a won chest and of
// won badges. The object stays active while hidden; `m_popup` is the panel the player sees.
class ChestUI : public AbsWidgetPanel {
 public:
  using Chest = Profile::ChestInventory::ChestStats;
  using ChestInformation = ::ChestInformation;

  enum class ChestUIState : int { None = -1, Unlockable = 0, Unlocked = 1, Waiting = 2, OtherUnlocking = 4, Offline = 8 };

  // One slot row; its widgets are editor data.
  struct ChestSlot {
    std::vector<Engine::Ref<Engine::UILabel>> m_labels;  // 0 empty caption, 1 action, 2 status, 3 price, 4 video
    Engine::Ref<Engine::GameObject> m_chestGO;
    Engine::Ref<Engine::UISprite> m_bgSprite;
    Engine::Ref<NGChest> m_chest;
    Engine::Ref<Engine::GameObject> m_newEffect;
    uint8_t slot = 0;
    std::optional<ChestUIState> m_state;
    void SetState(ChestUIState state, uint8_t chestId);
    void Reflect(Engine::Reflector& reflector);
  };

  static constexpr int SLOTS_AMOUNT = 3;
  static constexpr uint8_t kPseudoChestId = 6;
  static constexpr uint8_t kGoldenChestId = 7;
  static constexpr uint16_t kGoldReward = 65535;
  static constexpr uint16_t kCrystalReward = 65534;
  static constexpr const char* kSlotTimerIds[SLOTS_AMOUNT] = {"chestOpenSlot", "chestOpenSlot2", "chestOpenSlot3"};
  static constexpr int kSlotNotificationIds[SLOTS_AMOUNT] = {1, 4, 5};

  static ChestUI* instance() { return instance_.get(); }
  // Minutes between two offers to unlock every chest by one video; 0 (the default) never offers.
  static inline int unlockAllChestOfferDelay = 0;

  // ---- statics the menus and the end of a match use before the screen exists
  static bool inAnimation();
  // A won chest waiting for its arrival presentation; a second call keeps the first slot.
  static void SetNewChest(int slot);
  static std::optional<uint8_t> newChestSlot() { return m_newChestSlot; }
  static const std::set<int>& newChestSlots() { return newChestSlots_; }
  // Badges won waiting for their presentation; a later call replaces the amount.
  static void SetNewBadges(uint8_t amount) { m_newBadges = amount; }
  static std::optional<uint8_t> newBadges() { return m_newBadges; }
  static void SetShopNotificationText(const std::string& text) { m_shopNotificationText = text; }
  static void ClearStatics();

  // ---- pending reward cards ("chestRewardedVideoCardId000"...), delivered by the pseudo chest
  using CardList = std::vector<std::pair<uint16_t, int>>;
  static CardList rewardedCards();
  static void SetRewardedCards(const CardList& cards);
  static void SetRewardedVideoCard(uint16_t absoluteId) { SetRewardedVideoCard(absoluteId, 1); }
  static void SetRewardedVideoCard(uint16_t absoluteId, int amount);
  static void SetRewardedVideoCard(const std::vector<uint16_t>& absoluteIds, const std::vector<int>& amount);
  static void SetRewardedVideoCard(const std::vector<Loot::LootDropPtr>& drops);

  // ---- slot model (keys without the profile prefix)
  static bool isUnlockingSlot(int index);
  static bool isOtherUnlocking();
  static uint8_t getUnlockSkipTimes(int index);
  static void setUnlockingSlot(int index, bool value);
  static void addUnlockSkipTimes(int index, uint8_t value);
  static void setUnlockSkipTimes(int index, uint8_t value);
  static Vantiry::Game::GameTimer* slotTimer(int index);
  static bool clockSynced();
  double getRemainingTime(int index) const;
  bool getUnlockingReady(int index) const;
  // The state of a slot's chest; `info` is the chest already held (the detail panel's).
  ChestUIState SlotState(uint8_t slot, ChestInformation* info) const;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool inScreen() const override;
  bool canBeClosed() const;
  void Display(bool visible) override;

  // ---- commands
  void Show(uint8_t slot);
  void Show(const Chest& chest);
  void Show(const Loot::LootChest& chest);
  void Hide();
  void HideButton() { Hide(); }
  void ChestSlot1() { Show(0); }
  void ChestSlot2() { Show(1); }
  void ChestSlot3() { Show(2); }
  void ChestSlotVideo1() { ShowAndWatch(0); }
  void ChestSlotVideo2() { ShowAndWatch(1); }
  void ChestSlotVideo3() { ShowAndWatch(2); }
  void RewardedVideo();
  void UnlockChestCur();
  void UnlockChest(uint8_t slot);
  // Opens the shown chest at once for crystals; charged only when the opening runs, in its commit.
  void UnlockChestNow();
  void SkipChest(double seconds, uint8_t slot);
  bool AdToUnlockAllChests();
  void UpdateChestSlots();
  void UpdateChestUI();
  void SetUIState(ChestUIState state);
  void UpdateLabels();
  void ShowDropRateInfo();
  void ShowGoldenChest();
  void OnTimerUpdate(const std::string& id);
  void OnRewardedWatched();
  // The slot timers' update, every 0.9 s while the screen is enabled.
  void TickTimers();

  // ---- opening
  // Opens the shown chest `multiplier` times; false when nothing opened. Everything it grants, the
  // emptied slot and the slot's flags go to the store in one commit, with `charge` run first inside
  // it (the caller's price): a charge that fails opens nothing.
  bool OpenChest(int multiplier, bool force, const std::function<bool()>& charge = {});
  // Shows a chest without a slot and opens it at once; false when another opening runs.
  bool OpenChest(const Chest& chest, bool isFree, const std::function<bool()>& withinCommit = {});
  void OpenChest(const std::vector<uint16_t>& absoluteId, const std::vector<int>& quantities);
  // Buys and opens the shown chest `multiplier` times; true when it opened.
  bool PurchaseOpenChest(int multiplier);
  void ShowRewardedVideoCard();
  void RewardedVideoCardHide();
  void NextReward();
  void OnRewardTweenEnd() { m_rewardInTween = false; }

  // ---- arrivals
  void ShowNewChest();
  void CloseNewChest();
  void ShowNewBadges();
  void OnNewChestTweenEnd();

  // What the last opening gave, in order: absolute id (65535 gold, 65534 crystals) to amount.
  const CardList& rewards() const { return m_rewards; }
  bool opened() const { return m_opened; }
  uint8_t dropIndex() const { return m_dropIndex; }
  bool summaryShown() const { return summaryShown_; }
  const std::optional<uint8_t>& curSlot() const { return m_curSlot; }
  const std::optional<ChestInformation>& curChest() const { return m_curChest; }
  // The record of the chest shown, or opening.
  std::optional<Chest> openingChest() const {
    return m_curChest ? std::optional<Chest>(m_curChest->chestStats) : std::nullopt;
  }
  std::optional<ChestUIState> lastUIState() const { return m_lastUIState; }
  // The caption of an unlock of `seconds`: "4h", "1.5h", "30m", "45s".
  static std::string TimeText(int seconds);
  // "hh:mm:ss" of a span in seconds, whole days dropped, as the timers write it.
  static std::string Countdown(double seconds);

  Vantiry::Event<> onChestSlotReady;
  Vantiry::Event<uint8_t> onChestReceived;
  Vantiry::Event<> onHide;

  // ---- editor data
  std::vector<ChestSlot> m_slots;
  Engine::Ref<Engine::GameObject> m_popup;
  std::vector<Engine::Ref<Engine::GameObject>> m_chestUIContent;  // 0 unlock .. 7 buy extra
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;             // 14
  std::vector<Engine::Ref<Engine::UILabel>> m_newContentsLabels;  // 11
  Engine::Ref<Engine::GameObject> m_oldContentsGrid, m_newContentsGrid, m_dropRatePopup;
  Engine::Ref<NGChest> m_chestAnimator2;
  Engine::Ref<Engine::GameObject> m_openContainer, m_summary, m_cardBar, m_newChestOverlay;
  Engine::Ref<Engine::UILabel> m_rewardLabel, m_rewardCounterLabel, m_cardLabel;
  Engine::Ref<Engine::UISprite> m_cardBarFillSprite, m_rewardSprite;
  std::vector<Engine::Ref<Engine::GameObject>> m_rewardTypeContainer;  // 0 gold, 1 crystals, 2 item, 3 hero, 4 skin
  std::vector<Engine::Ref<Engine::UILabel>> m_totalCards;               // 0 gold, 1 crystals, 2.. heroes

 private:
  static inline Engine::Ref<ChestUI> instance_;
  static inline std::optional<uint8_t> m_newChestSlot;
  static inline std::set<int> newChestSlots_;
  static inline std::optional<uint8_t> m_newBadges;
  static inline std::string m_shopNotificationText;

  void ShowAndWatch(uint8_t slot);
  void ApplyCardCount(int shown, int next, float bar);
  void ShowReward(uint16_t key, int amount);
  void ShowSummary();
  void FinishOpening();
  // One line per opening: the chest, its slot and what it gave.
  void LogOpening() const;
  void ResetPresentation();
  int OpenNowPrice() const;
  void SetLabel(size_t index, const std::string& text);
  void SetContentLine(size_t index, const std::string& text);
  void ShowPart(size_t index, bool shown);
  Engine::Routine CardCountUp(uint16_t id, int from, int to, int next);
  Engine::Routine BadgeRoutine();

  Engine::Ref<AbsWidgetPanel> lastPanel;
  std::optional<uint8_t> m_curSlot;
  std::optional<ChestInformation> m_curChest;
  std::optional<ChestUIState> m_lastUIState;
  std::optional<int> lastTimerValue[SLOTS_AMOUNT];
  CardList m_rewards;
  std::vector<std::pair<uint16_t, int>> m_lastCardAmount;
  uint8_t m_dropIndex = 0;
  bool m_opened = false;
  bool m_firstReward = true;
  bool m_rewardInTween = false;
  bool m_inHeroCardAnimation = false;
  float m_heroCardAnimationProgress = 0.0f;
  bool m_closeAnimation = false;
  bool m_isFree = false;
  bool m_videoWatched = false;
  bool adToUnlockAll = false;
  bool summaryShown_ = false;
  bool m_checkingBadges = false;
  bool m_checkingRewardedVideoCard = false;
  bool m_newChestHidding = false;
  int m_newChestOriginalDepth = 0;
  VideoRequest video_;
  int hideSubscription_ = 0;
};
