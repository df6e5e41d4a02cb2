/*
 * Both directions of the JSON go through the subclass's Reflect, so one list of fields serves for
 * writing and reading.
 */
#include "core/AbsGameData.h"

#include <stdexcept>

#include "core/DebugU.h"
#include "core/TypeName.h"
#include "platform/base/Json.h"
#include "platform/engine/Reflector.h"

namespace Vantiry {

void AbsGameData::OnLoaded() {
  if (DebugU::enabled()) DebugU::Log("[GameDataManager<" + PlainTypeName(typeid(*this)) + ">] OnLoaded();");
}

std::string AbsGameData::ToJson(bool prettyPrint) {
  Engine::Json fields = Engine::Json::object();
  Engine::Reflector writer(fields, nullptr);
  Reflect(writer);
  return prettyPrint ? fields.dump(4) : fields.dump();
}

// Text that does not parse or is not an object throws before Reflect runs, leaving the table
// untouched; a wrong field value is only reported after Reflect has returned.
void AbsGameData::FromJson(const std::string& json) {
  const Engine::Json fields = Engine::ParseJson(json, "data asset fields");
  if (fields.is_discarded()) throw std::invalid_argument(PlainTypeName(typeid(*this)) + ": the text is not JSON");
  if (!fields.is_object()) throw std::invalid_argument(PlainTypeName(typeid(*this)) + ": the JSON is not an object");
  Engine::Reflector reader(fields, nullptr);
  Reflect(reader);
  if (reader.failed()) throw std::invalid_argument(PlainTypeName(typeid(*this)) + ": " + reader.error());
}

}  // namespace Vantiry
