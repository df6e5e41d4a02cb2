/*
 * Fits a widget to the screen once, at start, by scaling its transform. The screen size divided by
 * the widget size gives the factors, and resizeKind decides whether both axes get their own factor
 * or share the one for the width.
 */
#include "menus/BackgroundResize.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

void BackgroundResize::Reflect(Engine::Reflector& r) { r.Field("resizeKind", resizeKind); }

// A sprite may also be kept at the screen's upper-left corner; a button is only scaled.
void BackgroundResize::Start() {
  const float W = static_cast<float>(Engine::Input::screenWidth()), H = static_cast<float>(Engine::Input::screenHeight());
  Engine::UIWidget* widget = gameObject()->GetComponent<Engine::UIWidget>();
  // Width and height are divisors below, so a zero size must stop here.
  if (!widget || widget->width() <= 0 || widget->height() <= 0) return;
  const float w = static_cast<float>(widget->width()), h = static_cast<float>(widget->height());
  const bool sprite = gameObject()->GetComponent<Engine::UISprite>() != nullptr;
  if (resizeKind == RESIZE_KIND::STRECH_TO_SCREEN) {
    // Each axis has its own factor: 800x400 on a 1600x1000 screen scales by 2 and 2.5, which
    // changes the proportions.
    transform()->SetLocalScale({W / w, H / h, 1});
  } else if (resizeKind == RESIZE_KIND::STRECH_FROM_CENTER) {
    // The width factor serves both axes and keeps the proportions: 800x400 on 1600x1000 becomes
    // 1600x800.
    transform()->SetLocalScale({W / w, W / w, 1});
  } else if (sprite) {
    transform()->SetLocalScale({W / w, W / w, 1});
    widget->SetPivot(Engine::UIWidget::Pivot::TopLeft);
    // The placement is set up completely before PositionOnScreen applies it.
    Engine::UIScreenPlacement* placement = gameObject()->AddComponent<Engine::UIScreenPlacement>();
    placement->screenPos = {0, 0, 0};
    placement->horizontal = Engine::UIScreenPlacement::Horizontal::ScreenLeft;
    placement->vertical = Engine::UIScreenPlacement::Vertical::ScreenTop;
    placement->ignoreZ = true;
    placement->PositionOnScreen();
  }
}
