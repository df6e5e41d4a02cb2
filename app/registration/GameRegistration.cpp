#include "GameRegistration.h"

#include "ai/AiComponents.h"
#include "ai/AiRegistration.h"
#include "config/ConfigComponents.h"
#include "config/ConfigRegistration.h"
#include "control/ControlComponents.h"
#include "control/ControlRegistration.h"
#include "core/CoreComponents.h"
#include "core/CoreLibComponents.h"
#include "economy/EconomyComponents.h"
#include "economy/EconomyRegistration.h"
#include "flow/FlowComponents.h"
#include "flow/FlowRegistration.h"
#include "items/ItemsComponents.h"
#include "items/ItemsRegistration.h"
#include "localization/LocalizationComponents.h"
#include "localization/LocalizationRegistration.h"
#include "menus/MenusComponents.h"
#include "menus/MenusRegistration.h"
#include "network/NetworkComponents.h"
#include "network/NetworkRegistration.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/graph/GraphComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/rendering/RenderingComponents.h"
#include "platform/ui/UIComponents.h"
#include "selection/SelectionComponents.h"
#include "services/ServicesComponents.h"
#include "services/ServicesRegistration.h"
#include "skills/SkillsComponents.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialRegistration.h"
#include "units/UnitsComponents.h"

namespace Brightmarch {

void RegisterGameComponents() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::instance();
  Engine::RegisterRenderingComponents(registry);
  Engine::RegisterAudioComponents(registry);
  Engine::RegisterPhysicsComponents(registry);
  Engine::RegisterNavComponents(registry);
  Engine::RegisterAnimationComponents(registry);
  Engine::RegisterGraphComponents(registry);
  Engine::RegisterUIComponents(registry);
  Vantiry::RegisterCoreComponents(registry);
  Vantiry::RegisterCoreLibComponents(registry);
  RegisterConfigComponents(registry);
  RegisterConfigDataClasses();
  RegisterUnitsComponents(registry);
  RegisterControlComponents(registry);
  RegisterSkillsComponents(registry);
  RegisterAiComponents(registry);
  RegisterItemsComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterFlowComponents(registry);
  RegisterLocalizationComponents(registry);
  RegisterServicesComponents(registry);
  RegisterSelectionComponents(registry);
  RegisterEconomyComponents(registry);
  RegisterMenusComponents(registry);
  RegisterNetworkComponents(registry);
}

void InstallGameServices() {
  // Each folder installs what it answers for the folders below it, bottom up (a group that two
  // folders fill in part, as the popup service's, takes its fields in this order).
  InstallLocalizationServices();
  InstallOutsideServices();
  InstallConfigServices();
  InstallAiServices();
  InstallControlServices();
  InstallItemsServices();
  InstallEconomyServices();
  InstallTutorialServices();
  InstallFlowServices();
  InstallMenusServices();
  InstallNetworkServices();
}

}  // namespace Brightmarch
