/*
 * Writes a text snapshot of the loaded scenes: a frame number, then one WriteObject line for each
 * listed object. Noted overlay holders are put in place before the objects are read, so the
 * positions printed afterwards reflect that step.
 */
#include "StateDigest.h"

#include <cstdio>
#include <memory>

#include "control/HudOverlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"

namespace Brightmarch {

namespace {

void WriteObject(std::FILE* file, Engine::GameObject& object) {
  const Engine::Vector3 position = object.transform()->position();
  const Engine::Quaternion rotation = object.transform()->rotation();
  // %a prints the float's exact value, 1.5 as 0x1.8p+0, so a difference in the last bit shows.
  std::fprintf(file, "%s active %d layer %d position %a %a %a rotation %a %a %a %a", object.name().c_str(),
               object.activeInHierarchy() ? 1 : 0, object.layer(), position.x, position.y, position.z, rotation.x,
               rotation.y, rotation.z, rotation.w);
  if (const auto* unit = object.GetComponent<AttributesController>())
    std::fprintf(file, " hp %d of %d", unit->hpCurrent, unit->hpMax);
  std::fputc('\n', file);
}

}  // namespace

bool WriteStateDigest(const std::string& path) {
  // The deleter closes the file on each return path and is not called for a null handle.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), &std::fclose);
  if (!file) return false;
  // Headless, the overlay's holders were only noted: they stand where a drawn frame puts them.
  HudOverlay::PlaceNoted();
  std::fprintf(file.get(), "frame %d\n", Engine::Time::frameCount());
  for (Engine::GameObject* object : Engine::GameObject::AllObjects(true)) WriteObject(file.get(), *object);
  return std::ferror(file.get()) == 0;
}

}  // namespace Brightmarch
