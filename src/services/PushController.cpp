#include "services/PushController.h"

#include "platform/base/Log.h"

namespace {
int s_initCalls = 0;
}

void PushController::Init() {
  ++s_initCalls;
  Engine::Debug::Log("push messaging start-up (no service behind it)", "PushController");
}

int PushController::initCalls() { return s_initCalls; }
