#include "flow/PostMatch.h"

#include <algorithm>
#include <utility>

#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "control/CoinFXController.h"
#include "control/InGameTextBox.h"
#include "control/InputController.h"
#include "economy/NGChest.h"
#include "flow/AIStats.h"
#include "flow/FlowHooks.h"
#include "flow/IconAnimation.h"
#include "config/LiveProfile.h"
#include "flow/SceneInitializer.h"
#include "flow/SceneTransitionEffect.h"
#include "flow/TimeManager.h"
#include "items/ItemManager.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "selection/NGHeroSelectionIcon.h"
#include "services/AdsManager.h"
#include "tutorial/PosTutorialManager.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"

namespace {

constexpr const char* kLogContext = "PostMatch";
constexpr float kOutOfView = 2000;

template <typename T>
void SetActive(const Engine::Ref<T>& object, bool active) {
  if (object) object->gameObject()->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void PostMatch::Reflect(Engine::Reflector& r) {
  r.Field("PostMatchWindow", PostMatchWindow);
  r.Field("victory", victory);
  r.Field("defeat", defeat);
  r.Field("victory_br", victory_br);
  r.Field("defeat_br", defeat_br);
  r.Field("badge0", badge0);
  r.Field("badge1", badge1);
  r.Field("badge2", badge2);
  r.Field("objectiveTick0", objectiveTick0);
  r.Field("objectiveTick1", objectiveTick1);
  r.Field("objectiveTick2", objectiveTick2);
  r.Field("victoryEffect", victoryEffect);
  r.Field("HUDPanel", HUDPanel);
  r.Field("notInPremium", notInPremium);
  r.Field("notInRegular", notInRegular);
  r.Field("m_freeHeroWarn", m_freeHeroWarn);
  r.Field("m_currencyIcons", m_currencyIcons);
  r.Field("m_blackScreen", m_blackScreen);
  r.Field("m_widgetPostMatch", m_widgetPostMatch);
  r.Field("m_victoryContainer", m_victoryContainer);
  r.Field("m_widgetPostMatchLabels", m_widgetPostMatchLabels);
  r.Field("m_widgetPostMatchGrid", m_widgetPostMatchGrid);
  r.Field("m_widgetVicotryEffect", m_widgetVicotryEffect);
  r.Field("m_widgetChest", m_widgetChest);
  r.Field("m_widgetBadge", m_widgetBadge);
  r.Field("rewardsTitle", rewardsTitle);
  r.Field("allQuestsTitle", allQuestsTitle);
  r.Field("towersGold", towersGold);
  r.Field("heroesGold", heroesGold);
  r.Field("minionsGold", minionsGold);
  r.Field("victoryGold", victoryGold);
  r.Field("objective1Gold", objective1Gold);
  r.Field("m_objectiveNames", m_objectiveNames);
  r.Field("objective2Gold", objective2Gold);
  r.Field("totalGold", totalGold);
  r.Field("coinSource", coinSource);
  r.Field("coinSource2", coinSource2);
  r.Field("m_doubleRewardButton", m_doubleRewardButton);
  r.Field("m_rewardedVideoCardContainer", m_rewardedVideoCardContainer);
  r.Field("m_rewardedVideoCardButons", m_rewardedVideoCardButons);
  r.Field("m_icon", m_icon);
  r.Field("fac", fac);
  r.Field("timeBetweenPasses", timeBetweenPasses);
  r.Field("timeToUpdateOriginal", timeToUpdateOriginal);
}

void PostMatch::Start() {
  ReadWindowDesign();
  PrepareEditionAndLanguage();
  won = false;
  if (rewardsTitle) rewardsTitle->SetText(Strings::POSTMATCH_REWARDS.str() + ":");
  if (allQuestsTitle) allQuestsTitle->SetText(Strings::POSTMATCH_ALL_QUESTS.str() + ":");
  const MapInfoLoader::OptionalText* objectives[] = {&MapInfoLoader::secondaryDescription1, &MapInfoLoader::secondaryDescription2};
  for (size_t i = 0; i < m_objectiveNames.size() && i < 2; ++i) {
    if (!m_objectiveNames[i]) continue;
    m_objectiveNames[i]->SetText(objectives[i]->value_or(""));
  }
  LayOutRows(true);
  Engine::GameObject* stats = Engine::GameObject::Find("AIStats");
  aiStats = stats ? stats->GetComponent<AIStats>() : nullptr;
  if (!HUDPanel) HUDPanel = Engine::GameObject::Find("HUDPanel");
  Dismiss();
  SetActive(m_blackScreen, false);
  SetActive(m_rewardedVideoCardContainer, false);
  Engine::Ref<PostMatch> self = this;
  if (m_rewardedVideoCardButons.size() >= 3) {
    auto wire = [](const Engine::Ref<Engine::UIButton>& button, std::function<void()> action) {
      if (button) Engine::EventDelegate::Add(button->onClick, std::move(action));
    };
    wire(m_rewardedVideoCardButons[0], [self] {
      if (self) self->WatchRewardedVideoCard();
    });
    for (size_t i = 1; i < 3; ++i) {
      wire(m_rewardedVideoCardButons[i], [self] {
        if (self) self->CloseRewardedVideoCard();
      });
    }
  }
}

void PostMatch::ReadWindowDesign() {
  Engine::Transform* total = totalGold ? totalGold->transform()->parent() : nullptr;
  auto* window = m_widgetPostMatch ? m_widgetPostMatch->GetComponent<Engine::UIWidget>() : nullptr;
  if (!total || !window) return;
  WindowDesign design{total->localPosition().y, window->height(), {}};
  Engine::Transform* frame = window->transform();
  for (int i = 0; i < frame->childCount(); ++i) {
    Engine::Transform* part = frame->GetChild(i);
    design.partsY.emplace_back(part, part->localPosition().y);
  }
  design_ = std::move(design);
}

// A match without an objective (the tutorial, a stage without sub-missions) shows no row for it,
// not a blank name beside a box and a zero.
bool PostMatch::RowShown(const Engine::Transform& row, bool bySource) const {
  if (!bySource) return false;
  for (const auto& name : m_objectiveNames) {
    if (name && name->transform()->parent() == &row) return !name->text().empty();
  }
  return true;
}

void PostMatch::LayOutRows(bool bySource) {
  for (const auto* gold : {&towersGold, &heroesGold, &minionsGold, &victoryGold, &objective1Gold, &objective2Gold}) {
    if (Engine::Transform* row = *gold ? (*gold)->transform()->parent() : nullptr)
      row->gameObject()->SetActive(RowShown(*row, bySource));
  }
  CloseUpTotalRow();
  CloseUpWindow(!bySource);
}

// The total keeps its designed distance under the last row shown: hidden rows leave no gap above it.
// With no row shown it takes the first row's place.
void PostMatch::CloseUpTotalRow() {
  Engine::Transform* total = totalGold ? totalGold->transform()->parent() : nullptr;
  if (!total || !design_) return;
  const Engine::Ref<Engine::SpriteText>* rows[] = {&towersGold, &heroesGold, &minionsGold, &victoryGold, &objective1Gold,
                                                   &objective2Gold};
  const Engine::Transform* firstRow = nullptr;
  const Engine::Transform* lastRow = nullptr;
  const Engine::Transform* lastShown = nullptr;
  for (const auto* gold : rows) {
    const Engine::Transform* row = *gold ? (*gold)->transform()->parent() : nullptr;
    if (!row) continue;
    if (!firstRow) firstRow = row;
    lastRow = row;
    if (row->gameObject()->activeSelf()) lastShown = row;
  }
  if (!lastRow) return;
  Engine::Vector3 at = total->localPosition();
  at.y = lastShown ? design_->totalRowY + lastShown->localPosition().y - lastRow->localPosition().y
                   : firstRow->localPosition().y;
  total->SetLocalPosition(at);
}

// With the rows by source hidden, the room they left between TOTAL and the reward cells goes: what
// stands under the total's designed place rises by half of it, the rest comes down by half, and the
// window loses it, and the window stays centred. Otherwise the window keeps its design.
void PostMatch::CloseUpWindow(bool closeUp) {
  const Engine::Transform* total = totalGold ? totalGold->transform()->parent() : nullptr;
  auto* window = m_widgetPostMatch ? m_widgetPostMatch->GetComponent<Engine::UIWidget>() : nullptr;
  if (!total || !window || !design_) return;
  // A little more than a row's spacing stays, so TOTAL clears the trophy change over the cells.
  constexpr float kSpareAboveCells = 40;
  const float room = closeUp ? std::max(0.0f, total->localPosition().y - design_->totalRowY - kSpareAboveCells) : 0.0f;
  const Engine::Transform* rows = total->parent();
  const float designTotalY = (rows ? rows->localPosition().y : 0) + design_->totalRowY;
  for (const auto& [part, designY] : design_->partsY) {
    if (!part) continue;
    Engine::Vector3 at = part->localPosition();
    at.y = designY + (designY < designTotalY ? room / 2 : -room / 2);
    part->SetLocalPosition(at);
  }
  window->SetHeight(design_->windowHeight - static_cast<int>(room));
  window->MarkAsChanged();
}

void PostMatch::OnDestroy() {
  if (rewardedWatchedSubscription_ >= 0) AdsManager::onRewardedWatched().Remove(rewardedWatchedSubscription_);
  rewardedWatchedSubscription_ = -1;
  Singleton<PostMatch>::OnDestroy();
}

void PostMatch::PrepareEditionAndLanguage() {
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) {
    for (const auto& object : notInPremium)
      if (object) Engine::Object::Destroy(object.get());
  } else if (Constants::VERSION == Constants::VERSIONS::HAMROW && !notInPremium.empty() && notInPremium.front()) {
    Engine::Object::Destroy(notInPremium.front().get());
  }
  if (AdsManager::noAdsButton) {
    for (const auto& object : notInRegular)
      if (object) Engine::Object::Destroy(object.get());
  }
  // One pair of result icons is drawn in the player's language; the other pair is put away.
  const bool brazilian = Constants::LANGUAGE == Constants::LANGUAGES::PTBR;
  SetActive(brazilian ? victory : victory_br, false);
  SetActive(brazilian ? defeat : defeat_br, false);
}

void PostMatch::Dismiss() {
  if (m_widgetVicotryEffect) m_widgetVicotryEffect->SendMessage("Deactivate", Engine::SendMessageOptions::DontRequireReceiver);
  if (PostMatchWindow) {
    Engine::Vector3 at = PostMatchWindow->localPosition();
    at.z += kOutOfView;
    PostMatchWindow->SetLocalPosition(at);
  }
  SetActive(m_widgetPostMatch, false);
}

void PostMatch::ShowPostMatch(const HeroList& heroList, bool hasWon) {
  if (shown_) return;
  shown_ = true;
  inScreen = true;
  StopMatchPresentation();
  won = hasWon;
  // Everything the match pays goes to the store in one commit.
  Profile::SaveScope commit;
  HideChest();
  if (!MapInfoLoader::TutorialOrTryHero()) {
    Profile& profile = LiveProfile();
    if (profile.prematchCount() >= Constants::PREMATCH_AMOUNT) profile.UpdateWLR(won);
  }
  heroAtt = heroList.empty() || !heroList.front() ? nullptr : heroList.front()->GetComponent<AttributesController>();
  SkinRentStuff(heroAtt.get());
  if (MapInfoLoader::isArenaMatch) {
    if (MapInfoLoader::isArenaPVPMatch) ArenaPVPPostMatchLogic(heroList);
    else ArenaPostMatchLogic(heroList);
  } else {
    CampainingPostMatchLogic(heroList);
  }
  ReportResult();
  Profile& profile = LiveProfile();
  profile.AddGold(maxTotalGold, true);
  profile.Save(SaveKey::ACHIEVEMENT_GOLD_AMOUNT, maxTotalGold, false);
  LogRewards();
  if (MapInfoLoader::primaryObjective == MapInfoLoader::PrimaryObjective::tutorial)
    profile.Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
  if (Constants::feedbackConfig) {
    Constants::feedbackConfig->lastHeroId = heroAtt && heroAtt->heroStats ? heroAtt->heroStats->AutoID : -1;
    Constants::feedbackConfig->lastWon = won;
    Constants::feedbackConfig->lastStage = MapInfoLoader::id;
  }
  // Videos pay here only while the results are shown.
  Engine::Ref<PostMatch> self = this;
  rewardedWatchedSubscription_ = AdsManager::onRewardedWatched().Add([self] {
    if (self) self->OnRewardedWatched();
  });
  UpdateButtons();
}

void PostMatch::StopMatchPresentation() {
  // The joystick, the skill buttons and the item slots lie outside the hidden HUD panel.
  if (InputController* input = InputController::instance()) {
    input->EnableInputs = false;
    if (input->feedbackNearDeathScreen) input->feedbackNearDeathScreen->gameObject()->SetActive(false);
    input->ShowJoystickInput(false);
  }
  if (ItemManager* items = ItemManager::instance()) items->ShowSlots(false);
  // A lesson's or a hint's text belongs to the match, not to its results; so does a hint's ring
  // (the Shop's on the first stage), which stood alone over the results once the HUD was hidden.
  if (InGameTextBox* box = InGameTextBox::instance()) box->Hide();
  if (PosTutorialManager* hints = PosTutorialManager::instance()) hints->HideHighlights();
  // The units' bars, gold labels and floating numbers lie over every panel: the screen hides them.
  if (CoinFXController* overlay = CoinFXController::instance()) overlay->gameObject()->SetActive(false);
  SetActive(m_blackScreen, true);
  if (Engine::GameObject* minimap = Engine::GameObject::Find("MinimapCamera")) minimap->SetActive(false);
  SetActive(HUDPanel, false);
  HideMatchControls();
  if (AudioManager* audio = AudioManager::instance.get()) audio->LoopSounds(false);
  if (SceneInitializer* scene = SceneInitializer::instance()) scene->HideMessage(true);
}

// The HUD's root holds the hero portraits and the store button beside its hidden panel; the pause
// button and the tutorial's skip button belong to the match scene. None of them acts on a result.
void PostMatch::HideMatchControls() {
  if (Engine::GameObject* panel = Engine::GameObject::Find("HUDPanel")) {
    Engine::Transform* hudRoot = panel->transform()->root();
    if (!transform()->IsChildOf(hudRoot)) hudRoot->gameObject()->SetActive(false);
  }
  for (const char* name : {"PauseButton", "BtnSkipTutorial"}) {
    if (Engine::GameObject* control = Engine::GameObject::Find(name)) control->SetActive(false);
  }
}

void PostMatch::ShowPanel() {
  if (PostMatchWindow) {
    Engine::Vector3 at = PostMatchWindow->localPosition();
    if (at.z >= kOutOfView) at.z -= kOutOfView;
    PostMatchWindow->SetLocalPosition(at);
  }
  SetActive(m_widgetPostMatch, true);
  // The darkening lies in the window's own plane: a layer set further back is not drawn over the match.
  if (m_blackScreen) m_blackScreen->transform()->SetLocalPosition({0, 0, 0});
  // The pause holds a fade that runs on game time: a match ended while the screen still faded in
  // from the loading screen (a skip at once) would show its results dim.
  if (SceneTransitionEffect* fade = Engine::GameObject::FindObjectOfType<SceneTransitionEffect>()) fade->FinishFadeIn();
  TimeManager::Pause();
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayVictory(won);
}

void PostMatch::SetLabel(int index, const std::string& text) {
  if (index < 0 || static_cast<size_t>(index) >= m_widgetPostMatchLabels.size()) return;
  if (const auto& label = m_widgetPostMatchLabels[static_cast<size_t>(index)]) label->SetText(text);
}

void PostMatch::ShowResultBadge() {
  const size_t shown = won ? 0 : 1;
  for (size_t i = 0; i < m_widgetBadge.size(); ++i) {
    if (!m_widgetBadge[i]) continue;
    m_widgetBadge[i]->SetActive(i == shown);
  }
  PlayResultBadge();
}

void PostMatch::LayOutGrid() {
  if (m_widgetVicotryEffect) m_widgetVicotryEffect->SendMessage("Activate", Engine::SendMessageOptions::DontRequireReceiver);
  if (m_widgetPostMatchGrid) m_widgetPostMatchGrid->Reposition();
}

void PostMatch::LogRewards() const {
  Engine::Debug::Log(std::string("Match over: ") + (won ? "victory" : "defeat") + " stage " + std::to_string(MapInfoLoader::id) +
                         " gold " + std::to_string(maxTotalGold) + " (towers " + std::to_string(maxTowerGold) + " heroes " +
                         std::to_string(maxHeroGold) + " minions " + std::to_string(maxMinionGold) + " victory " +
                         std::to_string(maxVictoryBonus) + " objectives " + std::to_string(maxObjGold1) + " " +
                         std::to_string(maxObjGold2) + ")",
                     kLogContext);
}

void PostMatch::SkinRentStuff(AttributesController* hero) {
  if (!hero || !hero->heroStats) return;
  const HeroStats::SkinEntry* skin = hero->heroStats->GetSkin(hero->skinIndex());
  if (!skin) return;
  Profile& profile = LiveProfile();
  const std::string rentKey = skin->skinID + SaveKey::RENTED_SKIN;
  if (!profile.HasKey(rentKey)) return;
  profile.DeleteKey(rentKey);
  profile.Save(hero->sName + SaveKey::SKIN_ID, 0, true);
}

void PostMatch::UnlockHero(const std::string& /*id*/) {
  InputController* input = InputController::instance();
  AttributesController* hero = input && !input->myHeroes.empty() ? input->myHeroes.front().get() : nullptr;
  if (!hero || !hero->heroStats) return;
  Profile& profile = LiveProfile();
  if (profile.RestoreInt(hero->sName + SaveKey::HERO_UNLOCKED) == 1) return;
  HeroStats& stats = *hero->heroStats;
  const bool isGold = stats.gold > 0;
  const int price = !isGold                                          ? stats.crystals
                    : Constants::VERSION == Constants::VERSIONS::PREMIUM ? stats.premiumGold
                                                                     : stats.gold;
  if (!profile.ChargeCurrency(isGold, price, true, "purchase_" + hero->sName)) {
    FlowHooks::popupMessage().showMessage(isGold ? Strings::GOLD_NOTENOUGH.str() : Strings::CRYSTALS_NOTENOUGH.str());
    return;
  }
  stats.SetUnlocked(true);
  hero->SaveXpLevel();
  if (m_freeHeroWarn) m_freeHeroWarn->SetText(Strings::MENU_HERO_UNLOCKED.str());
  if (m_currencyIcons && m_currencyIcons->transform()->parent())
    m_currencyIcons->transform()->parent()->gameObject()->SetActive(false);
}
