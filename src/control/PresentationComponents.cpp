/*
 * Ties the names of presentation behaviours to their C++ types in the component registry. A single
 * function does all the work: each Register call adds one type, and chained Method calls add the
 * members that can be reached by name. The registry is passed in by the caller, and nothing is
 * kept here.
 */
#include "control/PresentationComponents.h"

#include "control/AbstractScreenPlacement.h"
#include "control/AdjustModelScale.h"
#include "control/AjustTextPosition.h"
#include "control/AjustTextScale.h"
#include "control/AjustTransform.h"
#include "control/CameraStackFinder.h"
#include "control/ObjectSwitches.h"
#include "control/PositionLocks.h"
#include "control/RealTimeAnimationPlay.h"
#include "control/ResizeByGrid.h"
#include "control/RotationBehaviours.h"
#include "control/SampleControllers.h"
#include "control/SampleStubs.h"
#include "control/SceneBindings.h"
#include "control/SharedRig.h"
#include "control/ShooterGameCamera.h"
#include "control/SimpleSpriteLanguage.h"
#include "control/TextureMotion.h"
#include "control/TimedDestruction.h"
#include "control/UIButtonAlpha.h"
#include "control/UIScaleFit.h"
#include "control/UIScrollBarButton.h"
#include "control/UIScrollSnap.h"
#include "control/UITextureAnimation.h"
#include "platform/engine/ComponentRegistry.h"

// Register is a template over the component type, which is why the header of every listed class is
// included above. A new behaviour needs both its include and its line here. Each name is spelled
// exactly like its class, but the string is separate from the identifier: renaming a class leaves
// the registered name as it was, and changing the string changes the key.
void RegisterPresentationComponents(Engine::ComponentRegistry& registry) {
  // Method returns something that takes a further Method, so several members can be chained onto
  // one registration.
  registry.Register<UIScrollSnap>("UIScrollSnap")
      .Method("PreviousCard", &UIScrollSnap::PreviousCard)
      .Method("NextCard", &UIScrollSnap::NextCard);
  registry.Register<UIScrollBarButton>("UIScrollBarButton").Method("OnPress", &UIScrollBarButton::OnPress);
  registry.Register<UIButtonAlpha>("UIButtonAlpha").Method("OnHover", &UIButtonAlpha::OnHover);
  registry.Register<UIScaleFit>("UIScaleFit");
  registry.Register<UITextureAnimation>("UITextureAnimation")
      .Method("Play", &UITextureAnimation::Play)
      .Method("Pause", &UITextureAnimation::Pause)
      .Method("ResetToBeginning", &UITextureAnimation::ResetToBeginning);
  // Resize is also run by the component itself, at the end of its first frame and after each grid
  // layout; the name adds a way to ask for it at other times.
  registry.Register<ResizeByGrid>("ResizeByGrid").Method("Resize", &ResizeByGrid::Resize);
  registry.Register<AbstractScreenPlacement>("AbstractScreenPlacement");
  registry.Register<AjustTextPosition>("AjustTextPosition");
  registry.Register<AjustTextScale>("AjustTextScale").Method("Apply", &AjustTextScale::Apply);
  registry.Register<AjustTransform>("AjustTransform");
  registry.Register<AdjustModelScale>("AdjustModelScale");
  // Only the behaviour is registered; RealTimeAnimationExtension is a plain struct with a static
  // routine and is called directly from code.
  registry.Register<RealTimeAnimationPlay>("RealTimeAnimationPlay");
  registry.Register<SharedRig>("SharedRig");
  registry.Register<CameraStackFinder>("CameraStackFinder");
  registry.Register<SimpleSpriteLanguage>("SimpleSpriteLanguage");
  registry.Register<RotateUVs>("RotateUVs");
  registry.Register<TranslateUVs>("TranslateUVs");
  registry.Register<TimedFadeText>("TimedFadeText");
  registry.Register<SelfDestruct>("SelfDestruct");
  registry.Register<ConstantRotation>("ConstantRotation");
  registry.Register<EffectRotation>("EffectRotation");
  registry.Register<PivotRotation>("PivotRotation");
  registry.Register<ForcePos>("ForcePos");
  registry.Register<FrameCorrection>("FrameCorrection");
  registry.Register<HidePlaneBackside>("HidePlaneBackside");
  // The spelling is part of the key and has to match the name used to look the component up.
  registry.Register<DisbleOn>("DisbleOn");
  // The class never calls Toggle itself, so a call from outside is what flips the object.
  registry.Register<ToggleObject>("ToggleObject").Method("Toggle", &ToggleObject::Toggle);
  registry.Register<SetColorOnMessage>("SetColorOnMessage").Method("SetColor", &SetColorOnMessage::SetColor);
  registry.Register<SetLabelOnMessage>("SetLabelOnMessage").Method("SetLabel", &SetLabelOnMessage::SetLabel);
  registry.Register<IncrementRenderQueue>("IncrementRenderQueue");
  registry.Register<DynamicParameter>("DynamicParameter");
  registry.Register<ShooterGameCamera>("ShooterGameCamera");
  registry.Register<RagdollInstantiator>("RagdollInstantiator");
  registry.Register<GhostCameraController>("GhostCameraController");
  registry.Register<PlatformCharacterController>("PlatformCharacterController");
  // The controller's Update picks only the movement clips; the throw starts only when this method
  // is called.
  registry.Register<AnimationController>("AnimationController").Method("Throw", &AnimationController::Throw);
  registry.Register<TestBlank>("TestBlank").Method("Click", &TestBlank::Click).Method("Click2", &TestBlank::Click2);
  registry.Register<TargetFrameRate>("TargetFrameRate");
  registry.Register<HUDFPS>("HUDFPS");
  registry.Register<FPSCounter>("FPSCounter");
  registry.Register<GUITextColor>("GUITextColor");
  registry.Register<MenuAd>("MenuAd");
  registry.Register<MinionCheat>("MinionCheat");
  registry.Register<NameToID>("NameToID");
  registry.Register<TrackMouseMovement>("TrackMouseMovement");
  registry.Register<ExportTexture>("ExportTexture");
}
