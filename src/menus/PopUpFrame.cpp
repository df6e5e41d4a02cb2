/*
 * Lays out one framed popup, shows and hides it, and runs the action waiting on its dismissal.
 * Parts are looked up by name; a layout call then fills the labels, measures the text and the
 * button row, sizes the frame and marks it created, which OnSelect requires before it activates
 * the object. Showing and dismissing also update the manager's onScreen and curFrame. The closing
 * handlers share one path: play a sound, call OnDismiss, then do whatever follows, so a further
 * popup starts with this one already hidden.
 */
#include "menus/PopUpFrame.h"

#include <algorithm>

#include "localization/Strings.h"
#include "menus/Options.h"
#include "menus/PopUpManager.h"
#include "menus/SimpleBox.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// Gives an empty Ref when the root, the path or the component is missing, so a frame may lack a
// part and callers test the Ref before use.
template <typename T>
Engine::Ref<T> Part(Engine::Transform* root, const std::string& path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  return Engine::Ref<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

void SetCaption(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void PopUpFrame::Reflect(Engine::Reflector& r) {
  // Pivot is joined directly to the part names: a value of "Center/" looks up "Center/Buttons", so
  // any separator has to be part of it.
  r.Field("Pivot", Pivot);
  r.Field("SPACE", SPACE);
  r.Field("AutoScale", AutoScale);
  r.Field("anchor", anchor);
  r.Field("forceButton", forceButton);
  r.Field("okText", okText);
  r.Field("cancelText", cancelText);
  r.Field("freeText", freeText);
  r.Field("buyText", buyText);
}

// Looks the parts up again even if EnsureParts already did, so FindParts has to stand being run
// twice.
void PopUpFrame::Awake() { FindParts(); }

// Frames wait inactive in the scene, so the manager may lay one out before it ever woke.
void PopUpFrame::EnsureParts() {
  if (!partsFound_) FindParts();
}

void PopUpFrame::FindParts() {
  partsFound_ = true;
  Engine::Transform* root = transform();
  if (Engine::Transform* row = root->Find(Pivot + "Buttons")) {
    buttonsParent = row->gameObject();
    // Without the clear, a second lookup would list the buttons twice and double the width
    // RowWidth asks for.
    buttons.clear();
    for (Engine::UIButton* button : row->gameObject()->GetComponentsInChildren<Engine::UIButton>(true))
      buttons.emplace_back(button);
  }
  popUpName = Part<Engine::UILabel>(root, Pivot + "Name");
  text = Part<Engine::UILabel>(root, Pivot + "Text");
  // FeedBox is found without the Pivot prefix, unlike the row, the labels and the card.
  if (Engine::Transform* box = root->Find("FeedBox")) feedBox = box->gameObject()->GetComponent<SimpleBox>();
  Engine::Transform* card = root->Find(Pivot + "Card");
  // The frame's sprites are sought under the card; if it is missing, Part leaves them all empty
  // and CreateFrame stops at the missing background.
  background = Part<Engine::UISprite>(card, "Background");
  if (Engine::Transform* backdrop = background ? background->transform()->Find("BlackScreen") : nullptr)
    blackScreen = backdrop->gameObject();
  upper = Part<Engine::UISprite>(card, "Upper");
  bottom = Part<Engine::UISprite>(card, "Bottom");
  left = Part<Engine::UISprite>(card, "Left");
  right = Part<Engine::UISprite>(card, "Right");
  upperLeft = Part<Engine::UISprite>(card, "UpperLeft");
  upperRight = Part<Engine::UISprite>(card, "UpperRight");
  bottomLeft = Part<Engine::UISprite>(card, "BottomLeft");
  bottomRight = Part<Engine::UISprite>(card, "BottomRight");
}

// The row's needed width: four times the buttons' widths, spaced on tall screens and scaled by
// screen height when the frame scales itself.
float PopUpFrame::RowWidth() const {
  const int h = Engine::Input::screenHeight();
  float sum = 0;
  for (const auto& button : buttons) {
    const Engine::UISprite* sprite = button ? button->gameObject()->GetComponent<Engine::UISprite>() : nullptr;
    sum += (sprite ? static_cast<float>(sprite->width()) : 0.0f) + (AutoScale && h >= 801 ? SPACE : 0.0f);
  }
  // Two buttons 100 wide with SPACE 40 and AutoScale: at screen height 1080 the sum is 280, needed
  // is 1120 and the result 1680. At 720 no gap is added, so 200 gives 800; at 300 the same 800 is
  // halved to 400.
  float needed = sum * 4;
  if (!AutoScale) return needed;
  if (h <= 319) return needed * 0.5f;
  if (h <= 479) return needed / 1.5f;
  if (h <= 800) return needed;
  return needed * 1.5f;
}

// Lays the frame out but does not show it; the title is ignored and the name label blanked. A
// caller that wants its own button caption must set it after this call, because the standard
// captions are written here each time.
void PopUpFrame::CreatePopUpButtons(const std::string& /*title*/, const std::string& description, float width,
                                    float textOffset, float popHeight) {
  EnsureParts();
  SetCaption(okText, Strings::POPUP_OK.str());
  SetCaption(cancelText, Strings::POPUP_CANCEL.str());
  SetCaption(freeText, Strings::POPUP_FREE_CRYSTAL.str());
  SetCaption(buyText, Strings::POPUP_BUY.str());
  TEXT_OFFSET = textOffset;
  // Without a button row the layout stops before created is set, so a frame that was never laid
  // out stays hidden when OnSelect is called.
  if (!buttonsParent) return;
  const int h = Engine::Input::screenHeight();
  height = 0;
  // Smaller requests are raised to the minimum: a width of 200 gives a frame of 600 unless the row
  // needs more.
  float frame = std::max(width, kMinimumWidth);
  if (!buttons.empty()) {
    tempWidth = RowWidth();
    frame = std::max(frame, tempWidth);
  }
  SetCaption(popUpName, "");
  if (text) {
    // The width goes in before the text, and the height is read after both, so the frame is
    // measured on this message at this width.
    text->SetWidth(static_cast<int>(frame - SPACE));
    text->SetText(description);
  }
  // With AutoScale, SPACE 40, a screen height of 720, a text 100 high and buttons 60 high, height
  // grows to 220, then 520, then 640. Without AutoScale the text adds nothing and the same buttons
  // give 300.
  if (AutoScale && text) height = static_cast<float>(text->height()) + SPACE * (h <= 479 ? 2 : h <= 799 ? 3 : 4);
  const Engine::UISprite* first =
      buttons.empty() || !buttons.front() ? nullptr : buttons.front()->gameObject()->GetComponent<Engine::UISprite>();
  if (first) height += static_cast<float>(first->height()) + SPACE * (AutoScale && h <= 319 ? 1 : h >= 480 ? 6 : 4);
  if (AutoScale) height += SPACE * (h <= 319 ? 0.5f : h <= 599 ? 1.4f : h <= 799 ? 3 : h <= 1079 ? 7.5f : 10);
  // popHeight enlarges the frame alone; PlaceRow works from height, so the extra moves neither the
  // row nor the text.
  CreateFrame(frame, height + popHeight);
  PlaceRow();
  created = true;
}

void PopUpFrame::CreatePopUpButtons(const std::string& title, const std::string& description, float width,
                                    float textOffset, const ConfirmationAction& action) {
  withAction = true;
  confirmationAction = action;
  CreatePopUpButtons(title, description, width, textOffset, 0);
}

// The row centred under the text, the text above it.
void PopUpFrame::PlaceRow() {
  if (buttons.empty() || !buttonsParent) return;
  const float rowY = -height * 0.5f + SPACE;
  float x = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    const auto* sprite = buttons[i]->gameObject()->GetComponent<Engine::UISprite>();
    const float w = sprite ? static_cast<float>(sprite->width()) : 0.0f;
    // The offset is the index times this button's own step, so even gaps need equal widths: three
    // buttons 100 wide with SPACE 40 stand at 0, 120 and 240. An empty entry leaves its slot open.
    x = static_cast<float>(i) * (w + SPACE * 0.5f);
    buttons[i]->transform()->SetLocalPosition({x, 0, 0});
  }
  // x still holds the last placed button's offset, so moving the parent back by half of it centres
  // the row: 240 gives -120.
  buttonsParent->transform()->SetLocalPosition({-x / 2, rowY, 0});
  // The text's y comes to a twelfth of height plus TEXT_OFFSET: 30 for a height of 360 and no
  // offset, while the row lies at -140 with SPACE 40.
  if (text) text->transform()->SetLocalPosition({0, height / 3 + TEXT_OFFSET - height * 0.25f, 0});
}

// The body is twice as tall as asked, as the frame's sprites were drawn for it.
void PopUpFrame::CreateFrame(float width, float frameHeight) {
  frameWidth = width;
  if (!removedColliders) RemoveColliders();
  if (!background) return;
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(frameHeight);
  background->SetDimensions(w, h);
  if (upper) upper->SetWidth(w);
  if (bottom) bottom->SetWidth(w);
  if (left) left->SetHeight(h);
  if (right) right->SetHeight(h);
  const float hw = width / 2, hh = frameHeight / 2;
  const auto place = [](const Engine::Ref<Engine::UISprite>& part, float x, float y) {
    if (part) part->transform()->SetLocalPosition({x, y, 0});
  };
  // With UPPER_CENTER a 600 by 400 frame hangs down from its origin, corners at y 0 and -400;
  // centred, they lie at y 200 and -200. In both cases x runs from -300 to 300.
  if (anchor == PopUpAnchor::UPPER_CENTER) {
    place(upperLeft, -hw, 0), place(upperRight, hw, 0), place(bottomLeft, -hw, -frameHeight),
        place(bottomRight, hw, -frameHeight);
    place(upper, 0, 0), place(bottom, 0, -frameHeight), place(right, hw, -hh), place(left, -hw, -hh);
  } else {
    place(upper, 0, hh), place(bottom, 0, -hh), place(right, hw, 0), place(left, -hw, 0);
    place(upperLeft, -hw, hh), place(upperRight, hw, hh), place(bottomLeft, -hw, -hh), place(bottomRight, hw, -hh);
  }
}

void PopUpFrame::OnSelect() {
  if (!created) return;
  gameObject()->SetActive(true);
  if (popUpManager) {
    popUpManager->onScreen = true;
    popUpManager->curFrame = Engine::Ref<PopUpFrame>(this);
  }
}

void PopUpFrame::OnSelectSoundClick() {
  if (popUpManager) popUpManager->PlayClickSound();
  OnSelect();
}

// The frame's own action runs once, at this dismissal.
void PopUpFrame::OnDismiss() {
  gameObject()->SetActive(false);
  if (withAction) {
    // Flag and action are cleared before the run, so a new action set on this frame meanwhile is
    // kept for its own dismissal.
    withAction = false;
    const ConfirmationAction action = std::move(confirmationAction);
    confirmationAction = {};
    action.Run();
  }
  if (popUpManager) {
    popUpManager->onScreen = false;
    popUpManager->curFrame = nullptr;
  }
}

void PopUpFrame::OnDismissClickSound() {
  if (popUpManager) popUpManager->PlayClickSound();
  OnDismiss();
}

void PopUpFrame::OnDismissBackSound() {
  if (popUpManager) popUpManager->PlayBackSound();
  OnDismiss();
}

void PopUpFrame::Confirm() {
  if (popUpManager) popUpManager->PlayClickSound();
  confirmed = true;
  // Dismissal comes first because OnDismiss clears onScreen and curFrame; run after the manager's
  // action, it would wipe the record of a popup which that action opened.
  OnDismiss();
  if (popUpManager) {
    // Run from a copy, since the action may lead to ShowConfirmation, which overwrites the
    // manager's stored one.
    const ConfirmationAction action = popUpManager->confirmationAction;
    action.Run();
  }
}

void PopUpFrame::GoToStore() {
  if (popUpManager) popUpManager->PlayClickSound();
  OnDismiss();
  // If the object or its Options is absent, the handler ends with the frame closed and no store
  // shown.
  if (Engine::GameObject* anchorObject = Engine::GameObject::Find("OptionsAnchor"))
    if (Options* options = anchorObject->GetComponent<Options>()) options->ShowStoreTab(Options::kStoreTab);
}

void PopUpFrame::PlayVideo() {
  if (popUpManager) popUpManager->PlayClickSound();
  OnDismiss();
  // This becomes the manager's pending action, so it waits for Confirm; it carries this frame's
  // object and the name VungleVideo.
  if (popUpManager)
    popUpManager->ShowConfirmation(
        ConfirmationAction{gameObject(), "VungleVideo", " ", Strings::ADCOLONY_CONFIRMATION.str()});
}

void PopUpFrame::VungleVideo() {
  Engine::Debug::LogWarning("free crystals for a video are not offered here; nothing granted", "PopUpFrame");
  if (popUpManager) popUpManager->ShowMessage(Strings::ADCOLONY_NOTAVAILABLE.str());
}

bool PopUpFrame::useBlackScreen() const { return blackScreen && blackScreen->activeSelf(); }

void PopUpFrame::SetUseBlackScreen(bool use) {
  if (blackScreen) blackScreen->SetActive(use);
}
