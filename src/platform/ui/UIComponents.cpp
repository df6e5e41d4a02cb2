/*
 * Fills a ComponentRegistry with the UI toolkit's component types, each under a string name and
 * some with methods that can be called by name. UICamera::Notify sends its touch messages as such
 * strings, so a type's method list must spell them exactly as they are sent there. Where a type
 * builds on another, the second template argument names that one, and its entry stands earlier in
 * the list.
 */
#include "platform/ui/UIComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIPlayTween.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

// Every component type of the UI toolkit. Touch notifications arrive by message, so each type
// that reacts to touches lists the notification methods here.
void RegisterUIComponents(ComponentRegistry& registry) {
  registry.Register<UIWidget>("UIWidget").Method("MakePixelPerfect", &UIWidget::MakePixelPerfect);
  registry.Register<UISprite, UIWidget>("UISprite");
  registry.Register<UILabel, UIWidget>("UILabel");
  registry.Register<UITexture, UIWidget>("UITexture");
  registry.Register<UIPanel>("UIPanel");
  registry.Register<UIPlayTween>("UIPlayTween");
  registry.Register<UIRoot>("UIRoot");
  registry.Register<UIAnchor>("UIAnchor").Method("Apply", &UIAnchor::Apply);
  // Has no methods to list: UICamera sends the touch messages, and its routing is static.
  registry.Register<UICamera>("UICamera");
  // Lists all six names that UICamera sends; each method passes the message on to the matching
  // delegate, with the object as first argument.
  registry.Register<UIEventListener>("UIEventListener")
      .Method("OnClick", &UIEventListener::OnClick)
      .Method("OnPress", &UIEventListener::OnPress)
      .Method("OnHover", &UIEventListener::OnHover)
      .Method("OnDragStart", &UIEventListener::OnDragStart)
      .Method("OnDrag", &UIEventListener::OnDrag)
      .Method("OnDragEnd", &UIEventListener::OnDragEnd);
  // The same six names; UIButton checks its enabled state before it runs its own lists.
  registry.Register<UIButton>("UIButton")
      .Method("OnClick", &UIButton::OnClick)
      .Method("OnPress", &UIButton::OnPress)
      .Method("OnHover", &UIButton::OnHover)
      .Method("OnDragStart", &UIButton::OnDragStart)
      .Method("OnDrag", &UIButton::OnDrag)
      .Method("OnDragEnd", &UIButton::OnDragEnd);
  // Reposition is not a touch message; it is listed to be callable by name, like Apply and
  // MakePixelPerfect above.
  registry.Register<UIGrid>("UIGrid").Method("Reposition", &UIGrid::Reposition);
  // Takes the press and the drag, but neither drag start nor drag end. The last two methods are
  // not touch messages.
  registry.Register<UIScrollView>("UIScrollView")
      .Method("OnPress", &UIScrollView::OnPress)
      .Method("OnDrag", &UIScrollView::OnDrag)
      .Method("ResetPosition", &UIScrollView::ResetPosition)
      .Method("UpdateScrollbars", &UIScrollView::UpdateScrollbars);
  registry.Register<UIDragScrollView>("UIDragScrollView")
      .Method("OnPress", &UIDragScrollView::OnPress)
      .Method("OnDrag", &UIDragScrollView::OnDrag);
  registry.Register<SpringPanel>("SpringPanel");
  registry.Register<UIProgressBar>("UIProgressBar").Method("ForceUpdate", &UIProgressBar::ForceUpdate);
  // Lists touch methods that the UIProgressBar entry lacks; UIScrollBar in turn builds on UISlider
  // and adds none.
  registry.Register<UISlider, UIProgressBar>("UISlider")
      .Method("OnPress", &UISlider::OnPress)
      .Method("OnDrag", &UISlider::OnDrag);
  registry.Register<UIScrollBar, UISlider>("UIScrollBar");
  // Listens for the click alone, which UICamera sends after the release and only when the touch
  // ends on the object it began on.
  registry.Register<UIToggle>("UIToggle").Method("OnClick", &UIToggle::OnClick);
  // The playback methods stand on the shared type; the Tween entries below name it as their base
  // and list none of their own.
  registry.Register<UITweener>("UITweener")
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Play", &UITweener::Play)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning);
  registry.Register<TweenAlpha, UITweener>("TweenAlpha");
  registry.Register<TweenPosition, UITweener>("TweenPosition");
  registry.Register<TweenScale, UITweener>("TweenScale");
  registry.Register<TweenColor, UITweener>("TweenColor");
  registry.Register<TweenFill, UITweener>("TweenFill");
  // The older sprite toolkit's names, as layers on the same widgets.
  registry.Register<SpriteText, UILabel>("SpriteText");
  registry.Register<UIScrollList>("UIScrollList").Method("RepositionItems", &UIScrollList::RepositionItems);
  registry.Register<UIPanelManager>("UIPanelManager");
  registry.Register<UIScreenPlacement>("UIScreenPlacement").Method("PositionOnScreen", &UIScreenPlacement::PositionOnScreen);
}

}  // namespace Engine
