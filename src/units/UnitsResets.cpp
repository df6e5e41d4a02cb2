/*
 * Puts the units' process-wide state on the shared reset list, one named entry per owner, so that
 * running the list brings it back to its starting point.
 */
#include "units/UnitsResets.h"

#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/DamageTableData.h"
#include "units/HealthBar.h"
#include "units/TutorialHintServices.h"
#include "units/UnitServices.h"

namespace {

// Takes both values during static initialisation; the "Units.Statics" entry below puts them back.
const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(HealthBar::deactiveBar)
                        .Keep(AudioManager::instance);

}  // namespace

void RegisterUnitsResets(Engine::ProcessResets& resets) {
  resets.Register("Units.UnitServices", &UnitServices::Reset)
      .Register("Units.TutorialHints", &TutorialHints::Clear)
      .Register("Units.DamageTable", &DamageTableData::ResetForTests)
      .Register("Units.FoundUnits", &AttributesController::ForgetFound)
      .Register("Units.Statics", [] { kStart.Restore(); });
}
