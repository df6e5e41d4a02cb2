#pragma once

#include <string>
#include <vector>

#include "config/HeroStats.h"
#include "core/DateTime.h"
#include "economy/LootDrop.h"
#include "economy/NGEvents.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace Engine

// The events screen's popup for the selected event: picture, title and description, the countdown
// to the event's end, the shown tier's badge progress and rewards, the featured heroes with the
// first one's skills, and a small details panel next to a tapped slot. A tier whose target the
// badges reach is shown as won and its rewards are credited, once per event and tier.
class NGEventPopup : public Engine::Behaviour {
 public:
  // One slot's parts; each may be absent.
  struct ContentIcon {
    Engine::Ref<Engine::UISprite> contentIconSprite, heroSynergySprite;
    Engine::Ref<Engine::UILabel> nameLabel, descriptionLabel, quantityLabel, endOfEventLabel;
    void Reflect(Engine::Reflector& reflector);

    void SetContent(const Loot::LootDrop& content, int quantity, const std::string& atlas);
    // A skill of `hero`, 0 to 3.
    void SetContent(int skillIndex, const HeroStats& hero, const std::string& atlas);

   private:
    void SetAtlas(const std::string& atlas);
    void ShowRole(bool shown);
  };

  static constexpr const char* kLastTierKey = "lastAchievedTier";
  // Profile key of a credited tier: prefix + event id + "_" + tier number.
  static constexpr const char* kPaidTierPrefix = "eventTierPaid_";
  static constexpr float kCountdownSeconds = 0.5f;
  static constexpr const char* kLogContext = "NGEventPopup";

  // The index into the event's tiers the popup shows for the stored tier number, within the list.
  static int GetTierIndex(const NGEvents::Event& event);
  // "ENDS: DD:HH:MM:SS"; a past end reads all zeros.
  static std::string CountdownText(Vantiry::TimeSpan left);

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnDisable() override;

  bool SetupEvent(const NGEvents::Event& event);
  void ToggleOfferDetails(const Loot::LootDrop* content, Engine::UIButton* button, int quantities);
  void ToggleSkillDetails(int skillIndex, Engine::UIButton* button);
  void HideOfferDetails();
  // The skill buttons' handlers, bound by name.
  void ToggleSkillDetails0();
  void ToggleSkillDetails1();
  void ToggleSkillDetails2();
  void ToggleSkillDetails3();

  std::vector<Engine::Ref<Engine::UILabel>> m_offerDynamicLabels;  // title, description, countdown, badges
  std::vector<ContentIcon> m_possibleRewardsIcons;
  std::vector<Engine::Ref<Engine::UIButton>> m_contentButtonsPossibleRewards;
  std::vector<ContentIcon> m_requiredHeroesIcons;
  std::vector<Engine::Ref<Engine::UIButton>> m_contentButtonsHeroes;
  std::vector<Engine::Ref<Engine::UIButton>> m_skillButtons;
  Engine::Ref<Engine::GameObject> m_requiredHeroesContainer;
  Engine::Ref<Engine::GameObject> m_offerDetailsPannel;
  ContentIcon m_offerDetailsIcon;
  Engine::Ref<Engine::GameObject> m_offerAnchor;
  Engine::Ref<Engine::UISprite> m_imageSprite;
  std::string m_heroIconAtlas, m_itemIconAtlas, m_requiredHeroesIconAtlas;
  Engine::Ref<Engine::UIProgressBar> m_badgeProgress;
  Engine::Ref<Engine::UISprite> m_badgeFill;
  HeroStatsPtr m_offerHero;
  int m_totalTargetPoints = 0;
  NGEvents::Event _event;

 private:
  void ShowTier(int index);
  void ShowBadgeProgress(const NGEvents::Tier& tier);
  void CreditTier(const NGEvents::Tier& tier);
  void ShowRewards(const NGEvents::Tier& tier);
  void ShowHeroes();
  bool SetSkills(const Loot::LootDrop& content);
  void SetLabel(size_t index, const std::string& text);
  const std::string& AtlasOf(Loot::LootDrop::Type type) const;
  void UpdateCountdown();
  Engine::Routine Countdown();

  Engine::Coroutine countdown_;
  bool started_ = false;
};
