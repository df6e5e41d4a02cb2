/*
 * Keeps one process-wide table of attribute values and base links keyed by type; Attach and
 * SetBase fill it, while Of and BaseOf read one class at a time, so walking up the bases is left
 * to the caller.
 */
#include "core/ClassAttributes.h"

#include <unordered_map>

namespace Vantiry {
namespace {

struct Table {
  std::unordered_map<std::type_index, std::vector<std::any>> attributes;
  std::unordered_map<std::type_index, std::type_index> bases;
};

// Constant by design: the registration attaches the same attributes every time.
Table& table() {
  // Built on first call, so code that runs during static initialisation can already use it.
  static Table instance;
  return instance;
}

}  // namespace

void ClassAttributes::Attach(std::type_index type, std::any attribute) {
  std::vector<std::any>& attached = table().attributes[type];
  for (std::any& held : attached) {
    // The kind is the exact type held in the std::any, so a derived type counts as a different
    // kind.
    if (held.type() == attribute.type()) {
      held = std::move(attribute);
      return;
    }
  }
  attached.push_back(std::move(attribute));
}

void ClassAttributes::SetBase(std::type_index type, std::type_index base) {
  table().bases.insert_or_assign(type, base);
}

const std::vector<std::any>& ClassAttributes::Of(std::type_index type) {
  // Gives unknown classes an empty list to refer to, without adding an entry for them.
  static const std::vector<std::any> none;
  const auto it = table().attributes.find(type);
  return it == table().attributes.end() ? none : it->second;
}

std::optional<std::type_index> ClassAttributes::BaseOf(std::type_index type) {
  const auto it = table().bases.find(type);
  if (it == table().bases.end()) return std::nullopt;
  return it->second;
}

}  // namespace Vantiry
