/*
 * Hands the list's line size and layer tag to the reflector.
 */
#include "network/MessageList.h"

#include "platform/engine/Reflector.h"

void MessageList::Reflect(Engine::Reflector& r) {
  r.Field("lineSize", lineSize);
  r.Field("layerTag", layerTag);
}
