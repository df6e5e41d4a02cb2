/*
 * Chains timed steps: Awake hides the logo, Start schedules its showing, and that step schedules
 * the scene change, 1.0 + 2.5 = 3.5 seconds after Start.
 */
#include "flow/LoadSplash.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"

void LoadSplash::Reflect(Engine::Reflector& reflector) { reflector.Field("logoRenderer", logoRenderer); }

void LoadSplash::Awake() {
  if (logoRenderer) logoRenderer->SetActive(false);
}

// Invoke takes the method's name as text, so a rename must change the string too.
void LoadSplash::Start() { Invoke("SetBrightmarchLogo", kLogoDelay); }

void LoadSplash::SetBrightmarchLogo() {
  if (logoRenderer) logoRenderer->SetActive(true);
  Invoke("StartLoadSplash", kLogoSeconds);
}

void LoadSplash::StartLoadSplash() { Engine::SceneManager::LoadScene(kSplashScene); }
