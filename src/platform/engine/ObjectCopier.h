#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/JsonFwd.h"
#include "platform/engine/Reflector.h"

namespace Engine {

class GameObject;

// Writes a live object and its subtree as an object description, through the same Reflect
// that reads files. Objects inside the subtree are named by a local id, so that the copy built
// from it points into the copy; references to anything else stay on the same live object.
class ObjectCopier : public ReferenceContext {
 public:
  Json Describe(const GameObject* root);

  bool ResolveObject(const Json& value, GameObject*& out, std::string& error) override;
  Json EncodeObject(const GameObject* object) override;

 private:
  void Number(const GameObject* object);
  Json DescribeObject(const GameObject* object);

  std::unordered_map<const GameObject*, int> ids_;
};

}  // namespace Engine
