/*
 * Binds the control component classes to the names they are known by in the registry, together
 * with the methods that can be called by name. The HUD components come in through
 * RegisterHudComponents, which passes the same registry on to the presentation components, so one
 * call here covers all three groups.
 */
#include "control/ControlComponents.h"

#include "control/BackButtonManager.h"
#include "control/HudComponents.h"
#include "control/InGamePause.h"
#include "control/InputController.h"
#include "control/NGTargetInfo.h"
#include "control/NGInGameHeroIcon.h"
#include "control/ParticleSystemsController.h"
#include "control/SceneHeroTeams.h"
#include "control/SideMarker.h"
#include "control/SimpleSpriteAnimator.h"
#include "control/SmoothFollow.h"
#include "control/UICircleSlider.h"
#include "control/UnitClipDriver.h"
#include "platform/render/Material.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

void RegisterControlComponents(Engine::ComponentRegistry& registry) {
  // The string is the key, not the C++ identifier: renaming the class does not change it, and
  // whatever looks the component up by name depends on the string.
  registry.Register<ParticleSystemsController>("ParticleSystemsController")
      .Method("Activate", &ParticleSystemsController::Activate)
      .Method("Deactivate", &ParticleSystemsController::Deactivate);
  registry.Register<SimpleSpriteAnimator>("SimpleSpriteAnimator")
      .Method("Activate", &SimpleSpriteAnimator::Activate)
      .Method("Deactivate", &SimpleSpriteAnimator::Deactivate)
      .Method("Stop", &SimpleSpriteAnimator::Stop)
      .Method("SetMaterial", &SimpleSpriteAnimator::SetMaterial);
  // Methods left out of this chain, such as SetSkillCooldownBar, are not made callable by name
  // here; the control services call them directly from C++.
  registry.Register<InputController>("InputController")
      .Method("UpdateReturningToAltar", &InputController::UpdateReturningToAltar)
      .Method("UseSkill", &InputController::UseSkill)
      .Method("IncreaseSkillLevel", &InputController::IncreaseSkillLevel)
      .Method("UseItem", &InputController::UseItem)
      .Method("ToggleAutoMode", &InputController::ToggleAutoMode)
      .Method("NearDeath", &InputController::NearDeath)
      .Method("ChangeHeroTest", &InputController::ChangeHeroTest);
  registry.Register<SmoothFollow>("SmoothFollow");
  registry.Register<SideMarker>("SideMarker");
  registry.Register<UnitClipDriver>("UnitClipDriver");
  registry.Register<BackButtonManager>("BackButtonManager");
  registry.Register<InGamePause>("InGamePause");
  RegisterHudComponents(registry);
  registry.Register<SceneHeroTeams>("SceneHeroTeams");
  registry.Register<NGInGameHeroIcon>("NGInGameHeroIcon");
  registry.Register<SwitchHero>("SwitchHero");
  // OnPress and OnDrag are listed so that input events can reach the slider by method name.
  registry.Register<UICircleSlider>("UICircleSlider")
      .Method("OnPress", &UICircleSlider::OnPress)
      .Method("OnDrag", &UICircleSlider::OnDrag);
}
