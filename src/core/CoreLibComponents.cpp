/*
 * Binds the text names of the loader, tween, camera, input and popup components to their C++ types
 * in the registry it is given. Some entries also state a base type, and some list methods that can
 * then be found by name. The function keeps no state of its own; everything goes into the
 * registry.
 */
#include "core/CoreLibComponents.h"

#include "core/AbsTweener.h"
#include "core/CrossInputHandler.h"
#include "core/FPSDisplay.h"
#include "core/LetterBox.h"
#include "core/OrientationManager.h"
#include "core/PixelPerfectCamera2D.h"
#include "core/SceneLoader.h"
#include "core/SceneLoaderProgress.h"
#include "core/SceneLoaderTransitionFade.h"
#include "core/SmoothFollow2D.h"
#include "core/TargetEnabled.h"
#include "core/TiledBg2D.h"
#include "core/TweenLight.h"
#include "core/TweenTransformU.h"
#include "core/TweenWidgetU.h"
#include "core/UIPopup.h"
#include "core/UIPopupFeedbackForm.h"
#include "core/UIPopupParameters.h"
#include "core/UnscaledTimeParticle.h"
#include "platform/engine/ComponentRegistry.h"

namespace Vantiry {

void RegisterCoreLibComponents(Engine::ComponentRegistry& registry) {
  // The strings are what scene and template files contain, so renaming a C++ class must leave its
  // string as it is. Some carry the "Vantiry." prefix and others do not; the difference has to be
  // kept.
  registry.Register<SceneLoader>("Vantiry.SceneLoader");
  registry.Register<SceneLoaderTransition>("SceneLoaderTransition");
  // Names SceneLoaderTransition as the base, which is registered just above under its own name.
  registry.Register<SceneLoaderTransitionFade, SceneLoaderTransition>("SceneLoaderTransitionFade");
  registry.Register<UILoaderProgress>("UILoaderProgress");
  registry.Register<Examples::SceneLoaderProgress>("Vantiry.Examples.SceneLoaderProgress");

  // The playback methods are listed once, on the base. The concrete tweeners below name AbsTweener
  // as their base and list no methods themselves.
  registry.Register<AbsTweener>("AbsTweener")
      .Method("PlayForward", &AbsTweener::PlayForward)
      .Method("PlayReverse", &AbsTweener::PlayReverse)
      .Method("Toggle", &AbsTweener::Toggle)
      .Method("ResetToBeginning", &AbsTweener::ResetToBeginning);
  registry.Register<TweenPositionU, AbsTweener>("TweenPositionU");
  registry.Register<TweenRotationU, AbsTweener>("TweenRotationU");
  registry.Register<TweenScaleU, AbsTweener>("TweenScaleU");
  registry.Register<TweenColorUGUI, AbsTweener>("TweenColorUGUI");
  registry.Register<TweenFillUGUI, AbsTweener>("TweenFillUGUI");
  registry.Register<TweenLight, AbsTweener>("TweenLight");

  // Resize is bound by text, so renaming the C++ method must not change the string.
  registry.Register<PixelPerfectCamera2D>("Vantiry.PixelPerfectCamera2D")
      .Method("Resize", &PixelPerfectCamera2D::Resize);
  registry.Register<TiledBg2D>("Vantiry.TiledBg2D");
  registry.Register<SmoothFollow2D>("Vantiry.SmoothFollow2D");
  registry.Register<LetterBox>("LetterBox");
  registry.Register<OrientationManager>("Vantiry.OrientationManager");
  registry.Register<CrossInputHandler>("CrossInputHandler");
  registry.Register<TargetEnabled>("TargetEnabled");
  registry.Register<UnscaledTimeParticle>("Vantiry.UnscaledTimeParticle");
  registry.Register<FPSDisplay::FPSDisplayObject>("Vantiry.FPSDisplay.FPSDisplayObject");
  // A popup method that is to be reached by name needs a line here.
  registry.Register<UIPopup>("Vantiry.UIPopup")
      .Method("Action1", &UIPopup::Action1)
      .Method("Action2", &UIPopup::Action2)
      .Method("Hide", &UIPopup::Hide)
      .Method("DailyRewards", &UIPopup::DailyRewards);
  registry.Register<UIPopupParameters>("Vantiry.UIPopupParameters");
  registry.Register<UIPopupFeedbackForm>("Vantiry.UIPopupFeedbackForm");
}

}  // namespace Vantiry
