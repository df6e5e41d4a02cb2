/*
 * Shows popups by filling and activating the element whose index equals the popup kind. A showing
 * method calls Display, which drops the previous popup's actions and closes again if the element
 * refuses its texts; SetActions must follow, as it stores callbacks only while a popup is on
 * screen. Action1 and Action2 go through Press, which closes first and fires afterwards. The
 * waiting kind adds a coroutine that m_timeout can cancel. Texts, sounds, rewards and event dates
 * come from the shared services object.
 */
#include "core/UIPopup.h"

#include <cstdio>

#include "core/ActionExtensions.h"
#include "core/UIPopupFeedbackForm.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vantiry {
namespace {

// Pads with zeros up to width and never shortens: 7 at width 3 gives 007, 1234 stays 1234.
std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof(text), "%0*d", width, value);
  return text;
}

// Fills only the first placeholder; a format without one comes back unchanged.
std::string ReplaceFirstArgument(std::string format, const std::string& value) {
  const size_t at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, value);
  return format;
}

}  // namespace

UIPopupServices& UIPopup::services() {
  static UIPopupServices installed;
  return installed;
}

bool UIPopup::inScreen() {
  // hasInstance() is asked first so that instance() is not called when there is no popup; the
  // answer is then false.
  const UIPopup* popup = hasInstance() ? instance() : nullptr;
  return popup != nullptr && popup->m_inScreen;
}

UIPopup::PopupType UIPopup::type() { return inScreen() ? instance()->m_type : PopupType::None; }

std::vector<std::string> UIPopup::popupTypes() const {
  // Listed in enum order but without the enum's gaps, so a position here is not a PopupType value:
  // Feedback is at index 11 and has the value 14.
  return {"None",         "Message",       "TwoOptions", "UnlockedHero", "UpdateMessage",   "Waiting",
          "StatsDetails", "ArenaDetail",   "News3",      "Rewards3",     "UnlockAllChests", "Feedback",
          "DailyRewards", "HelpIndonesia", "Synergies"};
}

void UIPopup::Reflect(Engine::Reflector& reflector) { reflector.Field("popupElements", m_popupElements); }

void UIPopup::Awake() {
  InitSinglenton(false);
  // Records each element's label count. Until then the count is 0 and the element refuses every
  // non-empty list of texts.
  for (UIPopupElement& element : m_popupElements) element.OnStart();
  m_parameters = gameObject()->GetComponent<UIPopupParameters>();
  // m_inScreen starts out true, so this first Close hides whatever elements the scene left active.
  if (m_inScreen) Close();
}

void UIPopup::HideElements() {
  for (UIPopupElement& element : m_popupElements) element.Hide();
}

void UIPopup::Close() {
  // Ends a running TimeOut without its onTimeOut: the coroutine sees the cleared flag when it next
  // resumes.
  m_timeout = false;
  m_inScreen = false;
  m_type = PopupType::None;
  HideElements();
  // The closed popup's actions go with it, so no later popup can fire them.
  m_action1 = nullptr;
  m_action2 = nullptr;
}

void UIPopup::Display(PopupType type, const std::vector<std::string>& texts) {
  if (m_inScreen) HideElements();
  // Also stops all coroutines, so the timeout of an earlier waiting popup cannot fire during the
  // new one.
  ResetActions();
  m_inScreen = true;
  m_type = type;
  // The enum value is the index into m_popupElements, so the list needs entries for the gaps too:
  // ArenaDetail, 9, needs at least ten elements. None is -1 and fails the range check.
  const int index = static_cast<int>(type);
  const bool known = index >= 0 && index < static_cast<int>(m_popupElements.size());
  // Leaves m_inScreen false after a refusal, which is how SetActions, WaitingMessage and Feedback
  // learn of it.
  if (!known || !m_popupElements[index].Display(texts)) Close();
}

void UIPopup::Hide() {
  if (m_inScreen) Close();
}

void UIPopup::Press(Action& pressed) {
  // A copy is needed because pressed refers to a member that Hide clears. Firing after the close
  // lets the action open another popup without having it closed again.
  const Action action = pressed;
  Hide();
  ActionExtensions::Fire(action);
}

void UIPopup::Action1() { Press(m_action1); }
void UIPopup::Action2() { Press(m_action2); }

void UIPopup::ResetActions() {
  m_action1 = nullptr;
  m_action2 = nullptr;
  StopAllCoroutines();
}

// Actions belong to the popup on screen; a refused showing keeps none.
void UIPopup::SetActions(Action act1) {
  if (!m_inScreen) return;
  m_action1 = std::move(act1);
  m_action2 = nullptr;
}

void UIPopup::SetActions(Action act1, Action act2) {
  if (!m_inScreen) return;
  m_action1 = std::move(act1);
  m_action2 = std::move(act2);
}

void UIPopup::StartTimeOut(float delay, Action onTimeOut, Action whileTimeOut) {
  // With a delay of zero or less no coroutine starts and onTimeOut never fires, so the popup stays
  // until something else hides or replaces it.
  if (delay > 0) StartCoroutine(TimeOut(delay, std::move(onTimeOut), std::move(whileTimeOut)));
}

Engine::Routine UIPopup::TimeOut(float delay, Action onTimeOut, Action whileTimeOut) {
  float elapsed = 0;
  // With frames of 0.5 s and a delay of 1.2 s the body runs three times, reaching 1.5, and
  // onTimeOut fires on the frame after that.
  while (elapsed < delay && m_timeout) {
    elapsed += Engine::Time::deltaTime();
    ActionExtensions::Fire(whileTimeOut);
    co_await Engine::NextFrame{};
  }
  // Checked again because the loop also ends when Close clears the flag. Running out does not
  // close the popup; that is left to onTimeOut.
  if (m_timeout) ActionExtensions::Fire(onTimeOut);
}

void UIPopup::Message(const std::string& text, const std::string& btnText, Action action,
                      const std::string& title) {
  Display(PopupType::Message, {text, btnText, title});
  SetActions(std::move(action));
}

void UIPopup::TwoOptions(const std::string& text, const std::string& btn1Text, const std::string& btn2Text,
                         Action action1, Action action2, const std::string& title) {
  Display(PopupType::TwoOptions, {text, btn1Text, btn2Text, title});
  SetActions(std::move(action1), std::move(action2));
}

void UIPopup::UnlockedHero(const std::string& text, const std::string& btnText, const Hero& hero,
                           uint8_t skinIndex) {
  UIPopupParameters* params = m_parameters.get();
  if (params != nullptr && params->heroSkinSprite) {
    // Without skin pictures of its own the hero shows its portrait, or the skin's picture, from the
    // heroes' atlas: never an empty frame.
    const bool ownSkins = !hero.heroSkinsAtlas.empty();
    params->heroSkinSprite->SetAtlasName(ownSkins ? hero.heroSkinsAtlas : kHeroesAtlas);
    // skinIndex counts from zero but picture names count from one, with two digits: index 0 gives
    // "skin01".
    params->heroSkinSprite->SetSpriteName(!ownSkins && !hero.portrait.empty() ? hero.portrait
                                                                              : "skin" + Digits(skinIndex + 1, 2));
  }
  Display(PopupType::UnlockedHero, {text, btnText, hero.displayName});
  if (params != nullptr && !params->newHeroSound.empty()) {
    services().playSound(params->newHeroSound);
  }
}

void UIPopup::UpdateMessage(const std::string& text, const std::string& btnText, Action action) {
  Display(PopupType::UpdateMessage, {text, btnText});
  SetActions(std::move(action));
}

void UIPopup::WaitingMessage(const std::string& text, float seconds, Action onTimeOut) {
  Display(PopupType::Waiting, {text});
  if (!m_inScreen) return;
  // Set before the coroutine starts, since TimeOut tests the flag on entry and would otherwise end
  // at once.
  m_timeout = true;
  StartTimeOut(seconds, std::move(onTimeOut), nullptr);
}

void UIPopup::StatsDetails(const std::vector<std::string>& values) { Display(PopupType::StatsDetails, values); }

void UIPopup::AreanStatsDetails(const Arena& arena) {
  UIPopupParameters* params = m_parameters.get();
  Engine::UIGrid* grid = params != nullptr ? params->arenaCardGrid.get() : nullptr;
  if (grid != nullptr) {
    // Held in a separate list, because detaching a child below changes the grid's own children.
    const std::vector<Engine::Transform*> children = grid->transform()->children();
    for (Engine::Transform* child : children) {
      child->SetParent(nullptr);  // out of the layout at once; gone at the end of the frame
      Engine::Object::Destroy(child->gameObject());
    }
    const std::vector<uint32_t> tags = services().heroCardTags();
    for (size_t i = 0; i < tags.size(); ++i) {
      // Isolates the lowest set bit: 12 (binary 1100) gives 4, and 0 stays 0.
      const uint32_t lowestTag = tags[i] & (~tags[i] + 1);
      // A lootTag above 31 admits every card. Otherwise it is compared with the bit's value, not
      // its position: for lootTag 4, a card tagged 12 passes and one tagged 6 does not, as its
      // lowest bit is 2.
      if (!(arena.lootTag > 31 || lowestTag == arena.lootTag) || !params->arenaCardTemplate) continue;
      Engine::GameObject* card =
          Engine::Object::Instantiate(params->arenaCardTemplate.get(), grid->transform());
      // Makes the copy visible even when the template itself is kept inactive.
      card->SetActive(true);
      if (auto* sprite = card->GetComponentInChildren<Engine::UISprite>(true)) {
        // Numbered by the place in the full card list, not among the cards shown, so skipped cards
        // still count: index 7 gives "portrait007".
        sprite->SetSpriteName("portrait" + Digits(static_cast<int>(i), 3));
      }
    }
  }
  Display(PopupType::ArenaDetail,
          {arena.localizedName + " " + services().Text("MENU_NEW_CARDS"), services().Text("POPUP_OK")});
  // Done last, when the old cards are detached and the new ones are in place.
  if (grid != nullptr) grid->Reposition();
}

void UIPopup::New3(Action action) {
  Display(PopupType::News3, {});
  SetActions(std::move(action));
}

void UIPopup::Rewards3(Action action) {
  Display(PopupType::Rewards3, {});
  SetActions(std::move(action));
}

void UIPopup::UnlockAllChests(Action action) {
  Display(PopupType::UnlockAllChests, {});
  SetActions(std::move(action));
}

void UIPopup::Synergies(Action action) {
  Display(PopupType::Synergies, {});
  SetActions(std::move(action));
}

void UIPopup::Feedback(std::function<void(bool)> onFinish, Action onSkip) {
  Display(PopupType::Feedback, {});
  if (!m_inScreen) return;
  Engine::Ref<UIPopupFeedbackForm> form = gameObject()->GetComponentInChildren<UIPopupFeedbackForm>(true);
  // 0 stands for no subscription, and the skip action below then has nothing to remove.
  const int subscription = form && onFinish ? form->onFinish.Add(std::move(onFinish)) : 0;
  // The first button gets no action. The second runs onSkip and then unsubscribes, so a form that
  // was skipped no longer reports to this caller.
  SetActions(nullptr, [form, subscription, onSkip = std::move(onSkip)] {
    ActionExtensions::Fire(onSkip);
    if (form && subscription != 0) form->onFinish.Remove(subscription);
  });
}

// False does not mean that nothing was shown: the forced path displays the popup and still returns
// false. True comes only from the path that requires a ready reward.
bool UIPopup::DailyRewards(bool openOnlyOnReady) {
  const UIPopupServices& game = services();
  if (!game.dailyRewardsValid()) return false;
  const auto show = [this, &game] {
    Display(PopupType::DailyRewards,
            {game.Text("POPUP_DAILYREWARDS"), "[F07800]" + game.Text("POPUP_DAILYREWARDSDESC"),
             game.Text("POPUP_CLAIM") + "!"});
  };
  if (openOnlyOnReady) {
    if (!game.dailyRewardReady()) return false;
    game.setDailyRewardsForcedOpen(false);
    show();
    return true;
  }
  game.setDailyRewardsForcedOpen(true);
  show();
  return false;
}

// Month and day are not padded, the year has four digits: 3/7/2024.
std::string UIPopup::ShortDate(const UIPopupServices::CivilDate& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + Digits(date.year, 4);
}

std::string UIPopup::MonthYear(const UIPopupServices::CivilDate& date) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A month outside 1..12 is read as January, which keeps the index inside the table.
  const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
  return std::string(kMonths[month - 1]) + " " + Digits(date.year, 4);
}

bool UIPopup::HelpIndonesia(const std::string& confirmBtn, const std::string& cancelBtn, Action confirmAction,
                            Action cancelAction) {
  const UIPopupServices& game = services();
  const auto dates = game.charityEvent();
  if (!dates) return false;
  // Only the en-US date patterns are built in; every culture name falls back to them.
  Display(PopupType::HelpIndonesia,
          {game.Text("POPUP_HELPINDONESIA_TITLE"),
           ReplaceFirstArgument(game.Text("POPUP_HELPINDONESIA_DESC"), ShortDate(dates->eventEnd)),
           ReplaceFirstArgument(game.Text("POPUP_HELPINDONESIA_SUB"), MonthYear(dates->announceEnd)),
           confirmBtn, cancelBtn});
  SetActions(std::move(confirmAction), std::move(cancelAction));
  // Without a clock hook nothing is written, so a previously stored time stays as it was.
  if (game.nowBinary)
    Engine::PlayerPrefs::SetString("helpIndonesiaInterval", std::to_string(game.nowBinary()));
  return true;
}

}  // namespace Vantiry
