/*
 * Captures the toolkit's starting settings while the program's statics are initialised, and
 * registers named steps that later put them back or clear what is left of a running notification.
 */
#include "platform/ui/UIResets.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UITweener.h"

namespace Engine {
namespace {

// The thresholds are constants until a scene's camera changes them; being constant-initialised they
// are set before this copy is made, though they are defined in another file.
const auto kStart = ProcessResets::StartValues()
                        .Keep(UICamera::mouseDragThreshold)
                        .Keep(UICamera::touchDragThreshold)
                        .Keep(UICamera::mouseClickThreshold)
                        .Keep(UICamera::touchClickThreshold)
                        .Keep(UILabel::iconAtlas);
// Taken through a function whose storage is created on first call, so the order in which files
// initialise their statics doesn't matter here.
const Vector2Int kStartScreenSize = UIRoot::screenSize();

}  // namespace

void RegisterUIResets(ProcessResets& resets) {
  resets.Register("UI.Touches",
                  [] {
                    UICamera::Reset();
                    UICamera::lastEventPosition = {};
                  })
      .Register("UI.Current",
                [] {
                  UIButton::current = nullptr;
                  UIButton::currentDragDelta = {};
                  UIToggle::current = nullptr;
                  // This is a plain pointer that doesn't turn null when its bar is destroyed, so
                  // it must be cleared by hand.
                  UIProgressBar::current = nullptr;
                  UITweener::current = nullptr;
                })
      .Register("UI.FontReplacements", [] { UIFontSystem::instance().ClearReplacements(); })
      .Register("UI.ScreenSize", [] { UIRoot::SetScreenSize(kStartScreenSize); })
      .Register("UI.Statics", [] { kStart.Restore(); });
}

}  // namespace Engine
