/*
 * Exposes a group's update interval to the reflector and gives timers a clock that forwards both
 * of its queries to DateTimeServerU.
 */
#include "core/GameTimerGroup.h"

#include "core/DateTimeServerU.h"
#include "core/GameTimerTypes.h"
#include "platform/engine/Reflector.h"

namespace Vantiry::Game {

void GameTimerGroup::Reflect(Engine::Reflector& reflector) { reflector.Field("updateInterval", updateInterval); }

bool GameTimerDateTimeServerU::synced() const { return DateTimeServerU::synced(); }
DateTime GameTimerDateTimeServerU::UtcNow() const { return DateTimeServerU::UtcNow(); }

}  // namespace Vantiry::Game
