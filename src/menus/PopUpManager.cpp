/*
 * Connects game code to a set of popup frames found by name at wake-up. A show call fills the
 * matching frame through CreatePopUpButtons and brings it in; the frame then records itself in
 * onScreen and curFrame, and its OnDismiss clears them, so nothing here writes those two. Actions
 * for confirmations wait in confirmationAction until the frame's Confirm runs them. The waiting
 * popup can also count down in a coroutine that lives as long as waitTimeOut is set; clearing the
 * flag ends it without the error message.
 */
#include "menus/PopUpManager.h"

#include "localization/Strings.h"
#include "menus/PopUpFrame.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UILabel.h"
#include "units/AudioManager.h"

namespace {

Engine::Ref<PopUpFrame> FrameNamed(const char* name) {
  // The frames may be inactive while they wait, hence the true. If two share a name, the first one
  // found wins.
  for (PopUpFrame* frame : Engine::GameObject::FindObjectsOfType<PopUpFrame>(true))
    if (frame->gameObject()->name() == name) return Engine::Ref<PopUpFrame>(frame);
  return {};
}

}  // namespace

void PopUpManager::Reflect(Engine::Reflector& r) {
  r.Field("audioClick", audioClick);
  r.Field("audioBack", audioBack);
}

// A second manager leaves the first in charge and removes only itself.
void PopUpManager::Awake() {
  if (!InitSinglenton(false)) return;
  waitingPopUp = FrameNamed("WaitingPopUp");
  confirmationPopUp = FrameNamed("ConfirmationPopUp");
  messagePopUp = FrameNamed("MessagePopUp");
  notEnoughCash = FrameNamed("NotEnoughCash");
  feedbackPopUp = FrameNamed("FeedbackPopup");
  confirmationPurchasePopUp = FrameNamed("ConfirmationPurchasePopUp");
  for (const auto* frame : {&waitingPopUp, &confirmationPopUp, &messagePopUp, &notEnoughCash, &feedbackPopUp,
                            &confirmationPurchasePopUp}) {
    // This link lets a frame report itself as current, play sounds and reach confirmationAction; a
    // frame that was not found is passed over.
    if (*frame) (*frame)->popUpManager = Engine::Ref<PopUpManager>(this);
  }
  if (confirmationPopUp) confirmationPopUp->SetUseBlackScreen(true);
}

void PopUpManager::OnDestroy() { Singleton::OnDestroy(); }

// The 200 for small screens is below the frame's own minimum, so such a frame comes out 600 wide,
// or wider if its row needs it. A screen height of 720 gives 600, and 1080 gives 1200.
float PopUpManager::MessageWidth(int screenHeight) {
  if (screenHeight <= 600) return 200;
  return screenHeight <= 800 ? 600 : 1200;
}

float PopUpManager::CashWidth(int screenHeight) {
  if (screenHeight <= 600) return 100;
  return screenHeight <= 800 ? 800 : 1100;
}

void PopUpManager::ShowMessage(const std::string& message) {
  ShowMessage(message, MessageWidth(Engine::Input::screenHeight()), 0);
}

void PopUpManager::ShowMessage(const std::vector<std::string>& texts) {
  // Shows the second text; a list of none or one shows nothing and leaves the waiting frame as it
  // was.
  if (texts.size() > 1) ShowMessage(texts[1], kMessageWidth, 0);
}

void PopUpManager::ShowMessage(const std::string& message, float width, float textOffset) {
  // This also clears waitTimeOut, so a message shown during a countdown cancels the countdown's
  // error.
  Dismiss(waitingPopUp.get());
  Engine::Debug::Log("Message: " + message, "PopUpManager");
  if (!messagePopUp) return;
  messagePopUp->CreatePopUpButtons("", message, width, textOffset, 0);
  BringIn(messagePopUp.get());
}

void PopUpManager::ShowMessageWithAction(const std::string& message, const ConfirmationAction& action) {
  Dismiss(waitingPopUp.get());
  if (!messagePopUp) return;
  messagePopUp->CreatePopUpButtons("", message, kMessageWidth, 0, action);
  BringIn(messagePopUp.get());
}

void PopUpManager::ShowConfirmation(const ConfirmationAction& action) {
  // Stored even when the frame is missing, unlike in ShowConfirmationPurchasePopUp, which then
  // keeps the earlier action.
  confirmationAction = action;
  if (!confirmationPopUp) return;
  confirmationPopUp->confirmed = false;
  confirmationPopUp->CreatePopUpButtons(action.title, action.text, kMessageWidth, 0, 0);
  BringIn(confirmationPopUp.get());
}

void PopUpManager::ShowConfirmationPurchasePopUp(int price, bool isGold, const ConfirmationAction& action) {
  if (!confirmationPurchasePopUp) return;
  confirmationAction = action;
  confirmationPurchasePopUp->confirmed = false;
  confirmationPurchasePopUp->CreatePopUpButtons(action.title, action.text, kMessageWidth, 0, 0);
  // Must follow the layout, which writes the plain POPUP_BUY caption into this label. A price of
  // 50 then appends " 50#" for gold and " 50@" otherwise.
  if (confirmationPurchasePopUp->buyText)
    confirmationPurchasePopUp->buyText->SetText(Strings::POPUP_BUY.str() + " " + std::to_string(price) +
                                                (isGold ? "#" : "@"));
  BringIn(confirmationPurchasePopUp.get());
}

void PopUpManager::WaitingPopUp(const std::string& message, float width, float textOffset) {
  if (!waitingPopUp) return;
  waitingPopUp->CreatePopUpButtons("", message, width, textOffset, 0);
  BringIn(waitingPopUp.get());
}

void PopUpManager::WaitingPopUpWithTimeOut(const std::string& message, float seconds, const std::string& error) {
  WaitingPopUp(message);
  timer = 0;
  // Set before the coroutine starts, since a cleared flag makes it quit at its first check.
  waitTimeOut = true;
  StartCoroutine(DismissWaitingCoroutine(seconds, error));
}

void PopUpManager::DismissWaiting() {
  waitTimeOut = false;
  Dismiss(waitingPopUp.get());
}

// Counts scaled time, so a paused game holds the time-out.
Engine::Routine PopUpManager::DismissWaitingCoroutine(float time, std::string error) {
  // The error is taken by value because the coroutine outlives the call that started it. With a
  // time of 5 and frames of half a second the loop waits ten times; a time of 0 or less goes
  // straight to the message.
  while (timer < time) {
    if (!waitTimeOut) {
      timer = 0;
      co_return;
    }
    timer += Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
  timer = 0;
  // Tested again because the flag may have been cleared during the last wait.
  if (waitTimeOut) ShowMessage(error);
  waitTimeOut = false;
}

void PopUpManager::Dismiss() {
  // The waiting frame is left open here; DismissWaiting or a new message closes it.
  if (curFrame && curFrame != waitingPopUp) curFrame->OnDismiss();
}

void PopUpManager::Dismiss(PopUpFrame* frame) {
  // Comes before the test, so even a null or hidden frame cancels the countdown. The test itself
  // keeps OnDismiss from resetting curFrame on behalf of a frame that is not showing.
  waitTimeOut = false;
  if (frame && frame->gameObject()->activeSelf()) frame->OnDismiss();
}

void PopUpManager::BringIn(PopUpFrame* frame) {
  if (frame) frame->OnSelect();
}

void PopUpManager::NotEnoughCash(const std::string& text) {
  if (!notEnoughCash) return;
  notEnoughCash->CreatePopUpButtons("", text + Strings::BUY_MORE.str(), CashWidth(Engine::Input::screenHeight()), 0,
                                    0);
  BringIn(notEnoughCash.get());
}

void PopUpManager::NotEnoughGoldPopUp() { NotEnoughCash(Strings::GOLD_NOTENOUGH.str()); }
void PopUpManager::NotEnoughCrystalsPopUp() { NotEnoughCash(Strings::CRYSTALS_NOTENOUGH.str()); }

void PopUpManager::PlayClickSound() {
  // Without an AudioManager the click is skipped and the popup carries on.
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(audioClick));
}

void PopUpManager::PlayBackSound() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(audioBack));
}

void PopUpManager::ShowSceneMessage(const std::string& text) {
  if (PopUpManager* manager = instance()) return manager->ShowMessage(text);
  Engine::Debug::LogWarning("no popup manager in the scene for the message: " + text, "PopUpManager");
}

void PopUpManager::DismissSceneFrame() {
  if (PopUpManager* manager = instance()) manager->Dismiss();
}

bool PopUpManager::BackKey() {
  PopUpManager* manager = hasInstance() ? instance() : nullptr;
  // The waiting frame sets onScreen too, so the key is used up while it shows, although Dismiss
  // leaves it open.
  if (!manager || !manager->onScreen) return false;
  manager->Dismiss();
  return true;
}
