#include "platform/engine/TemplateRef.h"

#include "platform/engine/Template.h"

namespace Engine {

TemplateRef::TemplateRef(std::shared_ptr<const Template> loaded) : template_(std::move(loaded)) {}

const std::string& TemplateRef::path() const {
  static const std::string none;
  return template_ ? template_->path() : none;
}

std::string Template::name() const {
  if (description_.is_object() && description_.contains("name") && description_["name"].is_string())
    return description_["name"].get<std::string>();
  const size_t slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace Engine
