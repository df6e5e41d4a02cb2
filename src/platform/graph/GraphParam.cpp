/*
 * Turns an object parameter into a live object at each call, giving null when the variable, the
 * owner or the child is missing.
 */
#include "platform/graph/GraphParam.h"

#include "platform/engine/Transform.h"

namespace Engine {

GameObject* ObjectParam::Resolve(GameObject* owner, const GraphVariables& variables) const {
  switch (source) {
    case Source::Owner: return owner;
    case Source::Variable: {
      GraphVariable* variable = variables.Find(name);
      // A variable of another type also gives null.
      return variable ? variable->objectValue() : nullptr;
    }
    case Source::Child: {
      Transform* child = owner ? owner->transform()->Find(name) : nullptr;
      return child ? child->gameObject() : nullptr;
    }
  }
  return nullptr;
}

}  // namespace Engine
