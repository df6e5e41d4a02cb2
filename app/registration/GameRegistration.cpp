#include "GameRegistration.h"

#include "config/ConfigComponents.h"
#include "control/ControlComponents.h"
#include "core/CoreComponents.h"
#include "core/CoreLibComponents.h"
#include "flow/AIStats.h"
#include "flow/FlowComponents.h"
#include "flow/FlowHooks.h"
#include "localization/LocalizationComponents.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/graph/GraphComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/rendering/RenderingComponents.h"
#include "platform/ui/UIComponents.h"
#include "skills/SkillsComponents.h"
#include "units/DamageTableData.h"
#include "units/DataTableAsset.h"
#include "units/UnitServices.h"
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
  RegisterFlowComponents(registry);
  RegisterLocalizationComponents(registry);
}

void InstallGameServices() {
  // Start-up loads the damage table through the flow's hook; the table itself belongs to the units.
  FlowHooks::Install(DamageTableServices{[] { DamageTableData::Init(DataTableAsset::FromResource("Tables/damageTable")); }});
  // A dying minion leaves its lane list in the match statistics.
  UnitServices::Install(MatchStatisticsServices{[](AttributesController& minion) {
    if (AIStats* stats = AIStats::Current()) stats->RemoveFromLanes(minion);
  }});
}

}  // namespace Brightmarch
