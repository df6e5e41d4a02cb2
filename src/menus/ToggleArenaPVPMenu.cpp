/*
 * Locks a menu button in Awake and unlocks it in Start if the ladder conditions hold at that
 * moment. Start checks only once, so progress made later needs a call to UnlockArenaPVP, which can
 * be reached through Instance().
 */
#include "menus/ToggleArenaPVPMenu.h"

#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "menus/NGMenuTabItem.h"
#include "platform/base/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

void ToggleArenaPVPMenu::Reflect(Engine::Reflector& r) {
  r.Field("_arenaPVPMenu", _arenaPVPMenu);
  r.Field("_lockIcon", _lockIcon);
}

void ToggleArenaPVPMenu::Awake() {
  if (_arenaPVPMenu) {
    _arenaPVPButtonScript = _arenaPVPMenu->GetComponent<Engine::UIButton>();
    _arenaPVPSpriteScript = _arenaPVPMenu->GetComponent<Engine::UISprite>();
  }
  if (_arenaPVPButtonScript) _arenaPVPButtonScript->SetIsEnabled(false);
  // Locked, the tab takes the touch that would otherwise go to whatever lies behind it.
  NGMenuTabItem::TakeTouches(_arenaPVPMenu.get());
  if (_arenaPVPSpriteScript) _arenaPVPSpriteScript->SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // A later copy still locks its own button above, but neither replaces the first instance nor
  // survives a scene change.
  if (instance_) return;
  instance_ = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void ToggleArenaPVPMenu::Start() {
  if (LadderOpen()) UnlockArenaPVP();
}

void ToggleArenaPVPMenu::OnDestroy() {
  // The test keeps a destroyed duplicate from clearing the pointer to the surviving first
  // instance.
  if (instance_ == this) instance_ = nullptr;
}

bool ToggleArenaPVPMenu::LadderOpen() {
  // The config must be tested first, because unlockedAt is read through it.
  return Constants::arenaPVPConfig && Constants::HasGameMode(Constants::GameModes::ARENA) &&
         MapInformation::unlockedCampainingLevels() >= Constants::arenaPVPConfig->unlockedAt;
}

void ToggleArenaPVPMenu::UnlockArenaPVP() {
  if (_arenaPVPButtonScript) _arenaPVPButtonScript->SetIsEnabled(true);
  if (_arenaPVPSpriteScript) _arenaPVPSpriteScript->SetColor(Engine::Color::white());
  if (_lockIcon) _lockIcon->SetActive(false);
}
