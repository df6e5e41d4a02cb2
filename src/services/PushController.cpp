/*
 * Counts the start-up calls and, when debug output is enabled, logs each one; it starts nothing.
 */
#include "services/PushController.h"

#include "core/DebugU.h"

namespace {
int s_initCalls = 0;
}

void PushController::Init() {
  ++s_initCalls;
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log("[PushController] Init: push start-up (retired; nothing behind it)");
}

int PushController::initCalls() { return s_initCalls; }
