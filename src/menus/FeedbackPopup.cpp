/*
 * Collects a star rating and a typed suggestion, posts them to a form and pays the configured
 * rewards. OnEnable resets the rating, Update feeds typed text into label 0, and SendFeedback lets
 * an answer through only with both a rating and a suggestion. SendRoutine then waits for the
 * request without holding up the frames, and Finish reports the result to the listeners. The
 * blocker object marks an answer under way and also stops typing.
 */
#include "menus/FeedbackPopup.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/CoroutineHelper.h"
#include "core/DebugU.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "config/LiveProfile.h"
#include "localization/Strings.h"
#include "localization/SystemLanguage.h"
#include "localization/TextFormat.h"
#include "menus/FeedbackSettings.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITweener.h"

namespace {

constexpr const char* kLogContext = "FeedbackPopup";

// The table is indexed by the enum's value, so its order must follow the enum. A value outside it,
// negative ones included, gives "Unknown".
const char* SystemLanguageName(SystemLanguage language) {
  static constexpr const char* kNames[] = {"Unknown", "Arabic",  "Chinese", "ChineseSimplified", "ChineseTraditional",
                                           "English", "French",  "German",  "Japanese",          "Korean",
                                           "Portuguese", "Russian", "Spanish", "Other"};
  const auto index = static_cast<size_t>(language);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

void SetLabel(const std::vector<Engine::Ref<Engine::UILabel>>& labels, size_t index, const std::string& text) {
  if (index < labels.size() && labels[index]) labels[index]->SetText(text);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Pads to at least three digits: 7 gives "007", 1234 stays as it is, and a negative value gives
// "000".
std::string ThreeDigits(int value) {
  std::string text = std::to_string(std::max(value, 0));
  return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

}  // namespace

void FeedbackPopup::Reflect(Engine::Reflector& r) {
  r.Field("m_labels", m_labels);
  r.Field("m_tweens", m_tweens);
  r.Field("m_stars", m_stars);
  r.Field("m_contentGrid", m_contentGrid);
  r.Field("m_rewardGrid", m_rewardGrid);
  r.Field("m_rewards", m_rewards);
  r.Field("m_heroIcon", m_heroIcon);
  r.Field("m_blocker", m_blocker);
}

// Fills the fixed texts in slots 0 to 5; slots 6 and 7 hold the reward amounts and belong to
// OnEnable. Slot 0 starts with the placeholder that placeholderShown looks for.
void FeedbackPopup::Start() {
  SetLabel(m_labels, 0, Strings::FEEDBACK_SUGESTION.str());
  SetLabel(m_labels, 1, Strings::FEEDBACK_TITLE.str());
  SetLabel(m_labels, 2, FormatText(Strings::FEEDBACK_DESC.str(), {kGameName}));
  SetLabel(m_labels, 3, Strings::FEEDBACK_RATE.str());
  SetLabel(m_labels, 4, Strings::POPUP_SEND.str());
  SetLabel(m_labels, 5, Strings::POPUP_CANCEL.str());
}

void FeedbackPopup::OnEnable() {
  SetActive(m_blocker, false);
  const auto& config = Constants::feedbackConfig;
  // True only when a configuration exists, which is what lets the block below read it unchecked.
  const bool rewards = config && (config->cardReward >= 1 || config->gemReward > 0);
  if (m_rewardGrid) m_rewardGrid->gameObject()->SetActive(rewards);
  if (rewards) {
    if (!m_rewards.empty()) SetActive(m_rewards[0], config->cardReward > 0);
    if (m_rewards.size() > 1) SetActive(m_rewards[1], config->gemReward > 0);
    if (config->cardReward > 0) {
      // Sprite names carry a three-digit hero number, so hero 7 needs "portrait007".
      if (m_heroIcon) m_heroIcon->SetSpriteName("portrait" + ThreeDigits(config->lastHeroId));
      SetLabel(m_labels, 6, "+" + std::to_string(config->cardReward));
    }
    if (config->gemReward > 0) SetLabel(m_labels, 7, "+" + std::to_string(config->gemReward));
  }
  // Layout comes after the reward entries have been switched on or off.
  if (m_rewardGrid) m_rewardGrid->Reposition();
  if (m_contentGrid) m_contentGrid->Reposition();
  Rate(0);
}

// Typing goes into the suggestion: the first character replaces the placeholder.
void FeedbackPopup::Update() { TypeSuggestion(); }

void FeedbackPopup::TypeSuggestion() {
  if (m_labels.empty() || !m_labels[0] || (m_blocker && m_blocker->activeSelf())) return;
  const std::string& typed = Engine::Input::inputString();
  const bool erase = Engine::Input::GetKeyDown(Engine::KeyCode::Backspace);
  if (typed.empty() && !erase) return;
  // The placeholder counts as empty text, so Backspace on it erases nothing and the last line puts
  // it back.
  std::string text = placeholderShown() ? std::string() : m_labels[0]->text();
  if (erase && !text.empty()) {
    // Back over one whole UTF-8 character.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // Continuation bytes have the form 10xxxxxx, so the cut moves back to the lead byte: for C3 A9
    // it stops at C3 and both bytes go.
    text.erase(cut);
  }
  // Control characters such as backspace or newline are left out. The cast keeps UTF-8 bytes from
  // 0x80 up, which a signed char would make negative.
  for (const char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20) text += c;
  // Text erased down to nothing becomes the placeholder again, which SendFeedback refuses.
  m_labels[0]->SetText(text.empty() ? Strings::FEEDBACK_SUGESTION.str() : text);
}

// A missing label counts as unchanged, so nothing can be sent without it. The search matches the
// placeholder anywhere in the text.
bool FeedbackPopup::placeholderShown() const {
  return m_labels.empty() || !m_labels[0] ||
         m_labels[0]->text().find(Strings::FEEDBACK_SUGESTION.str()) != std::string::npos;
}

std::string FeedbackPopup::suggestion() const { return m_labels.empty() || !m_labels[0] ? "" : m_labels[0]->text(); }

// The star objects are on for the steps not reached: with five objects and a rate of 3, objects 0
// to 2 are off and 3 and 4 on.
void FeedbackPopup::Rate(int rate) {
  m_rate = static_cast<uint8_t>(std::clamp(rate, 0, kMaxRate));
  for (size_t i = 0; i < m_stars.size(); ++i) SetActive(m_stars[i], static_cast<int>(i) >= m_rate);
}

std::string FeedbackPopup::Summary(int rate, const std::string& suggestion) {
  const std::string playTimes = std::to_string(Engine::PlayerPrefs::GetInt(SaveKey::GAMEFLOW_PLAYTIMES));
  return "Rate: " + std::to_string(rate) + "\nLang: " + SystemLanguageName(CurrentSystemLanguage()) +
         "\nVersion: " + Engine::Application::version() + "\nPlayTimes: " + playTimes + "\nSugestion: " + suggestion;
}

void FeedbackPopup::SendFeedback() {
  const bool unchanged = placeholderShown();
  // Both hints are rewound first, so a repeated press plays them again from the start. Tween 0
  // points to the missing suggestion, tween 1 to the missing rating, and both may play together.
  for (const auto& tween : m_tweens)
    if (tween) tween->ResetToBeginning();
  if (unchanged && !m_tweens.empty() && m_tweens[0]) m_tweens[0]->PlayForward();
  if (m_rate == 0 && m_tweens.size() > 1 && m_tweens[1]) m_tweens[1]->PlayForward();
  if (m_rate == 0 || unchanged) return;
  // Stays on until Finish switches it off.
  SetActive(m_blocker, true);
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance()) {
    popup->WaitingMessage(Strings::IAP_WAITING.str(), kWaitSeconds, [popup] {
      popup->Message(Strings::FEEDBACK_CONNECTION_FAIL.str(), Strings::POPUP_OK.str(), nullptr, "");
    });
  }
  Vantiry::CoroutineHelper::StartCoroutine(SendRoutine(), kRoutineTag, false);
}

// Rating and summary are copied before the first wait, because the popup may be destroyed
// meanwhile. After a wait, members are reached only through self, which is tested each time.
Engine::Routine FeedbackPopup::SendRoutine() {
  const Engine::Ref<FeedbackPopup> self(this);
  const int rate = m_rate;
  const std::string summary = Summary(rate, suggestion());
  bool success = false;
  const FeedbackSettings& settings = FeedbackSettings::current();
  if (Vantiry::DebugU::enabled()) {
    Engine::Debug::LogWarning("Form:\n" + summary, kLogContext);
    // Debug mode sends nothing but counts as a success, so the rewards and the answered mark
    // follow as usual.
    success = true;
  } else if (!settings.hasForm()) {
    Engine::Debug::LogWarning("no feedback form address; the answer is not sent", kLogContext);
  } else {
    const auto request = Engine::Http::PostForm(
        settings.formAddress, {{settings.ratingField, std::to_string(rate)}, {settings.summaryField, summary}});
    const Engine::WaitUntil untilDone{[request] { return request->isDone(); }};
    co_await untilDone;
    // An empty error text is the sign of success.
    success = request->error().empty();
    if (!success) Engine::Debug::LogWarning("feedback not sent: " + request->error(), kLogContext);
  }
  co_await Engine::WaitForEndOfFrame{};
  if (success) {
    // The mark is written and saved before the rewards are granted, and does not need the popup to
    // exist.
    Engine::PlayerPrefs::SetInt(Constants::FeedbackConfig::kAnsweredKey, 1);
    Engine::PlayerPrefs::Save();
    if (self) self->GrantRewards();
    // Only ratings of 4 and up lead to the store page; 3 does not.
    if (rate >= 4 && !settings.storePage.empty()) Engine::Application::OpenURL(settings.storePage);
  }
  // Fetched anew, since the instance may have changed during the wait.
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  const auto finish = [self, success] {
    if (self) self->Finish(success);
  };
  const std::string message = success ? Strings::FEEDBACK_SUCCESS.str() : Strings::FEEDBACK_CONNECTION_FAIL.str();
  // With a message popup, Finish waits for its callback; without one it runs at once, so the
  // listeners still get their result.
  if (popup) popup->Message(message, Strings::POPUP_OK.str(), finish, "");
  else finish();
}

void FeedbackPopup::GrantRewards() const {
  const auto& config = Constants::feedbackConfig;
  if (!config) return;
  // The card also needs a valid hero id: a negative one would turn into a large number in the
  // unsigned cast. The gems do not depend on it.
  if (config->cardReward > 0 && config->lastHeroId >= 0)
    ChestUI::SetRewardedVideoCard(static_cast<uint16_t>(config->lastHeroId), config->cardReward);
  if (config->gemReward > 0) LiveProfile().AddCrystals(config->gemReward, true);
}

void FeedbackPopup::Finish(bool success) {
  SetActive(m_blocker, false);
  if (!onFinish.empty()) onFinish.Invoke(success);
  // Listeners serve one answer only and must be added again for the next.
  onFinish.Clear();
}
