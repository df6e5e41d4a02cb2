/*
 * Defines the parts of TemplateRef and Template that need Template's full type, with the
 * description held as shared constant data.
 */
#include "platform/engine/TemplateRef.h"

#include "platform/base/Json.h"
#include "platform/engine/Template.h"

namespace Engine {

TemplateRef::TemplateRef(std::shared_ptr<const Template> loaded) : template_(std::move(loaded)) {}

const std::string& TemplateRef::path() const {
  static const std::string none;
  // Returned by reference, so an empty ref needs a string that outlives the call.
  return template_ ? template_->path() : none;
}

Template::Template(std::string path, Json description)
    : path_(std::move(path)), description_(std::make_shared<const Json>(std::move(description))) {}

std::string Template::name() const {
  const Json& description = *description_;
  // Without a text name the last part of the path serves: "Heroes/01Orc" gives "01Orc".
  if (description.is_object() && description.contains("name") && description["name"].is_string())
    return description["name"].get<std::string>();
  const size_t slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace Engine
