#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/LootTag.h"
#include "core/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class AudioSource;
class GameObject;
class SpriteText;
class Transform;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
}  // namespace Engine
class AIStats;
class ArenaInfoLoader;
class AttributesController;
class IconAnimation;
class NGBadge;
class NGChest;
class NGHeroSelectionIcon;

// The results screen of the match scene. When the match ends it pauses and darkens the match,
// credits the match's rewards by its kind (campaign stage, arena match, ladder match), puts a
// chest in a free slot, adds badges, pays first-clear and stage rewards and reports the result;
// it ends a one-match skin rental and offers to unlock the hero just played. Its rewarded videos
// and gold count-up are PostMatchVideos.cpp and PostMatchCountUp.cpp, its achievements and
// leaderboards PostMatchAchievements.cpp. Out of view (Dismiss) from the start of the match.
class PostMatch : public Vantiry::Singleton<PostMatch> {
 public:
  using Action = std::function<void()>;
  using HeroList = std::vector<Engine::Ref<Engine::GameObject>>;

  static constexpr int kBadgeCap = 600;
  static constexpr int kFirstBadgeChest = 300;
  static constexpr float kObjectiveShare = 0.3f;
  static constexpr int kLabelCount = 17;
  static constexpr const char* kMatchChestTimer = "matchChest";
  static constexpr const char* kFirstBadgeChestKey = "FirstBadgeChest";
  static constexpr const char* kRewardedCardIntervalKey = "rewardedVideoCardInterval";
  // The menus' badge reminder uses the same id, so either request replaces the other.
  static constexpr int kBadgeNotificationId = 3;
  static constexpr int kChestNotificationId = 2;
  static constexpr int kChestNotificationHours = 4;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The screen.
  void Dismiss();
  void ShowPostMatch(const HeroList& heroList, bool won);
  void CampainingPostMatchLogic(const HeroList& heroList);
  void ArenaPostMatchLogic(const HeroList& heroList);
  void ArenaPVPPostMatchLogic(const HeroList& heroList);
  void BadgesStuff();
  static Loot::LootTag CampainingChest(int mapId, bool victory);
  void SkinRentStuff(AttributesController* hero);
  void UnlockHero(const std::string& id);
  void MoreGames() {}

  // Achievements and leaderboards.
  void CheckAchievements();
  void SendLeaderboards();

  // Videos.
  bool CheckRewardedVideoCard(Action onFinish);
  Engine::Routine RewardedVideoRoutine(float dur);
  void OnRewardedWatched();
  void UpdateButtons();
  void DoubleRewardVideo();
  void PlayVideo();
  void VungleVideo();
  void CloseRewardedVideoCard();
  void WatchRewardedVideoCard();

  // Count-up.
  void StartUpdate();
  void NextOrder();
  void FinishCount(bool doNext);
  void SetupCoinSpeed(int order);
  // A row's step: its maximum over `fac`, to the nearest whole number (halves to even), 1 to 999999999.
  static int CoinStep(int maximum, float fac);

  // Set when a results screen is shown; never cleared.
  static inline bool inScreen = false;

  Engine::Ref<Engine::Transform> PostMatchWindow;
  Engine::Ref<AIStats> aiStats;
  int maxHeroGold = 0, maxMinionGold = 0, maxTowerGold = 0, maxVictoryBonus = 0, maxObjGold1 = 0, maxObjGold2 = 0,
      maxTotalGold = 0;
  Engine::Ref<IconAnimation> victory, defeat, victory_br, defeat_br;
  Engine::Ref<IconAnimation> badge0, badge1, badge2;
  Engine::Ref<Engine::UIProgressBar> objectiveTick0, objectiveTick1, objectiveTick2;
  Engine::Ref<Engine::GameObject> victoryEffect;
  Engine::Ref<Engine::GameObject> HUDPanel;
  std::string Objective1 = "Defeat", Objective2 = "0", Objective3 = "0";
  std::vector<Engine::Ref<Engine::GameObject>> notInPremium, notInRegular;
  Engine::Ref<Engine::UILabel> m_freeHeroWarn;
  Engine::Ref<Engine::GameObject> m_currencyIcons;
  Engine::Ref<Engine::GameObject> m_blackScreen;
  Engine::Ref<Engine::GameObject> m_widgetPostMatch;
  Engine::Ref<Engine::GameObject> m_victoryContainer;
  std::vector<Engine::Ref<Engine::UILabel>> m_widgetPostMatchLabels;
  Engine::Ref<Engine::UIGrid> m_widgetPostMatchGrid;
  Engine::Ref<Engine::GameObject> m_widgetVicotryEffect;
  Engine::Ref<NGChest> m_widgetChest;
  std::vector<Engine::Ref<Engine::GameObject>> m_widgetBadge;
  Engine::Ref<Engine::UILabel> rewardsTitle, allQuestsTitle;
  // The captions of the two secondary objectives' rows: the stage's own sub-missions.
  std::vector<Engine::Ref<Engine::UILabel>> m_objectiveNames;
  Engine::Ref<AttributesController> heroAtt;
  bool won = false;

  // Count-up rows and their state.
  Engine::Ref<Engine::SpriteText> towersGold, heroesGold, minionsGold, victoryGold, objective1Gold, objective2Gold,
      totalGold;
  bool updatePostMatch = false;
  Engine::Ref<Engine::AudioSource> coinSource, coinSource2;
  Engine::Ref<Engine::GameObject> m_doubleRewardButton;
  Engine::Ref<Engine::GameObject> m_rewardedVideoCardContainer;
  std::vector<Engine::Ref<Engine::UIButton>> m_rewardedVideoCardButons;
  Engine::Ref<NGHeroSelectionIcon> m_icon;
  int order = 0;
  int goldCounter = 0, goldToAdd = 1, totalGoldCounter = 0;
  float fac = 75;
  float timer = 0, timeToUpdate = 0.1f;
  float timeBetweenPasses = 0.2f, timeToUpdateOriginal = 0.1f;
  bool isWaiting = false;
  Action onRewardVideoCardFinish;
  bool doublePlayed = false, chestPlayed = false;

 private:
  // The window as the scene sets it out, read at the start before anything moves it. Every
  // layout of the rows starts from it, so a window laid out again (another kind of match, the
  // rows by source shown again) never builds on the last one.
  struct WindowDesign {
    float totalRowY = 0;
    int windowHeight = 0;
    std::vector<std::pair<Engine::Ref<Engine::Transform>, float>> partsY;
  };

  void PrepareEditionAndLanguage();
  void ReadWindowDesign();
  // The rows by source shown (a campaign stage's, but for objectives it has not) or hidden (an
  // arena pays one amount), TOTAL under the last row shown, and the window closed up round it.
  void LayOutRows(bool bySource);
  bool RowShown(const Engine::Transform& row, bool bySource) const;
  void CloseUpTotalRow();
  void CloseUpWindow(bool closeUp);
  void StopMatchPresentation();
  void HideMatchControls();
  void ShowPanel();
  void SetLabel(int index, const std::string& text);
  void ShowResultBadge();
  void PlayResultBadge();
  // The chest of the match into the first free slot, its picture and name on the panel; false
  // when no slot is free or no such chest exists.
  bool GiveChest(uint8_t chestId, Loot::LootTag tag, const std::string& name);
  void HideChest();
  void CampainingChestStuff();
  void ArenaChestStuff(const ArenaInfoLoader& arena);
  // First-clear rewards once per stage, the stage's rewards every time: queued as pending cards.
  void StageRewards();
  void LayOutGrid();
  int ArenaTrophies() const;
  void ReportResult() const;
  void LogRewards() const;
  void SetRow(int row, int value);
  void ShowTick(int row);
  int RowMaximum(int row) const;
  bool OfferShown() const;
  void FireRewardVideoCardFinish();

  int rewardedWatchedSubscription_ = -1;
  bool shown_ = false;
  std::optional<WindowDesign> design_;
  Engine::Coroutine routine_;
};
