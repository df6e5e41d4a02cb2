#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the audio layer's process-wide state in the process's reset list: the listener's volume
// and pause.
void RegisterAudioResets(ProcessResets& resets);

}  // namespace Engine
