#include "services/PushController.h"

#include "core/DebugU.h"

void PushController::Init() {
  ++initCalls_;
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log("[PushController] Init: push start-up (retired; nothing behind it)");
}
