#include "ai/AiResets.h"

#include "ai/AiHooks.h"

void RegisterAiResets(Engine::ProcessResets& resets) { resets.Register("Ai.Hooks", &AiHooks::Clear); }
