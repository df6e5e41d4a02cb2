/*
 * Hands the asset's fields to the Reflector under fixed names; changing a string changes the name
 * it is given.
 */
#include "config/FreeChestDropData.h"

#include "platform/engine/Reflector.h"

void FreeChestDropData::FreeChestDrop::Reflect(Engine::Reflector& r) {
  r.Field("type", type);
  r.Field("min", min);
  r.Field("max", max);
  r.Field("id", id);
  r.Field("rate", rate);
}

void FreeChestDropData::Reflect(Engine::Reflector& r) {
  r.Field("data", data);
  r.Field("amount", amount);
}
