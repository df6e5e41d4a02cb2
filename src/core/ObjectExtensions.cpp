/*
 * Copies a record by writing its fields into an in-memory Json object and reading them back,
 * throwing if the read fails.
 */
#include "core/ObjectExtensions.h"

#include <stdexcept>

#include "platform/base/Json.h"

namespace Vantiry {

void ObjectExtensions::CopyThroughFile(const std::function<void(Engine::Reflector&)>& write,
                                       const std::function<void(Engine::Reflector&)>& read) {
  Engine::Json written = Engine::Json::object();
  Engine::Reflector writer(written, nullptr);
  write(writer);
  // The const view selects the reading constructor; the non-const object above selected the
  // writing one.
  Engine::Reflector reader(static_cast<const Engine::Json&>(written), nullptr);
  read(reader);
  if (reader.failed()) throw std::runtime_error("DeepClone: " + reader.error());
}

}  // namespace Vantiry
