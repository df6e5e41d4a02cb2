#pragma once

#include <memory>
#include <string>

#include "platform/base/JsonFwd.h"

namespace Engine {

// An object description loaded from content/resources/PATH.json: the same form as one object of
// a scene file, children included. Instantiate builds live objects from it.
class Template {
 public:
  Template(std::string path, Json description);

  const std::string& path() const { return path_; }
  const Json& description() const { return *description_; }
  std::string name() const;

 private:
  std::string path_;
  std::shared_ptr<const Json> description_;
};

}  // namespace Engine
