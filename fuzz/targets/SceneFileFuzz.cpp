// Scene and template files: the object descriptions built into live objects, then destroyed.
#include "FuzzInput.h"
#include "platform/base/Json.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Engine::Json json = Engine::ParseJson(FuzzText(data, size), "fuzz input");
  if (json.is_discarded()) return 0;
  // Takes either an object with an "objects" member or a bare array; anything else stops at the
  // check below.
  const Engine::Json* objects = json.is_object() && json.contains("objects") ? &json["objects"] : &json;
  if (!objects->is_array()) return 0;
  {
    // The inner braces end the batch and the builder before the world is torn down.
    Engine::ActivationBatch batch;
    Engine::ObjectBuilder builder("fuzz input");
    (void)builder.Build(*objects, 0, nullptr);
  }
  // World and loop state outlive this call, so objects left behind would carry over into the next
  // input.
  Engine::World::instance().DestroyAll();
  Engine::EngineLoop::ResetAll();
  return 0;
}
