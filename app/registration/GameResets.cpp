#include "GameResets.h"

#include "ai/AiResets.h"
#include "config/ConfigResets.h"
#include "control/ControlResets.h"
#include "core/CoreResets.h"
#include "economy/EconomyResets.h"
#include "flow/FlowResets.h"
#include "items/ItemsResets.h"
#include "localization/LocalizationResets.h"
#include "menus/MenusResets.h"
#include "network/NetworkResets.h"
#include "platform/animation/AnimationResets.h"
#include "platform/audio/AudioResets.h"
#include "platform/base/Application.h"
#include "platform/debuggui/GuiPanels.h"
#include "platform/engine/ProcessResets.h"
#include "platform/graph/GraphResets.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/net/NetworkReachability.h"
#include "platform/physics/PhysicsResets.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/rendering/RenderingResets.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIResets.h"
#include "selection/SelectionResets.h"
#include "services/ServicesResets.h"
#include "skills/SkillsResets.h"
#include "tutorial/TutorialResets.h"
#include "units/UnitsResets.h"

namespace Brightmarch {

namespace {

// The platform modules below the engine layer cannot see its reset list, so the game lists them.
void RegisterPlatformNetResets(Engine::ProcessResets& resets) {
  resets.Register("Net.Requests", &Engine::Http::Shutdown)
      .Register("Net.Reachability", [] { Engine::Network::OverrideReachability(std::nullopt); })
      .Register("RemoteConfig.Service", &Engine::RemoteConfigService::ResetInstance);
}

// The screen size the input reports is kept by Input::Reset (a window's resize set it); a test that
// changed it must not hand it to the next one.
const int kStartScreenWidth = Engine::Input::screenWidth();
const int kStartScreenHeight = Engine::Input::screenHeight();

void RegisterStoreAndInputResets(Engine::ProcessResets& resets) {
  resets.Register("Storage.PlayerPrefs", &Engine::PlayerPrefs::Close)
      .Register("Input.State", &Engine::Input::Reset)
      .Register("Input.ScreenSize", [] { Engine::Input::SetScreenSize(kStartScreenWidth, kStartScreenHeight); });
  resets.Register("Application.CommandLine", [] { Engine::Application::SetCommandLineArgs({}); });
  resets.Register("DebugGui.Panels", &Engine::GuiPanels::Clear);
}

}  // namespace

void RegisterGameResets() {
  Engine::ProcessResets& resets = Engine::ProcessResets::instance();
  // After the scenes: outside requests stop first, so that no answer lands in state already put back;
  // then the layers from the top down; the store closes last, after everything that saves into it.
  RegisterPlatformNetResets(resets);
  RegisterNetworkResets(resets);
  RegisterMenusResets(resets);
  RegisterEconomyResets(resets);
  RegisterSelectionResets(resets);
  RegisterFlowResets(resets);
  RegisterTutorialResets(resets);
  RegisterItemsResets(resets);
  RegisterSkillsResets(resets);
  RegisterControlResets(resets);
  RegisterAiResets(resets);
  RegisterUnitsResets(resets);
  RegisterLocalizationResets(resets);
  RegisterConfigResets(resets);
  RegisterServicesResets(resets);
  RegisterCoreResets(resets);
  Engine::RegisterUIResets(resets);
  Engine::RegisterGraphResets(resets);
  Engine::RegisterRenderingResets(resets);
  Engine::RegisterPhysicsResets(resets);
  Engine::RegisterAnimationResets(resets);
  Engine::RegisterAudioResets(resets);
  RegisterStoreAndInputResets(resets);
}

void ResetProcess() {
  RegisterGameResets();
  Engine::ProcessResets::instance().RunAll();
}

}  // namespace Brightmarch
