#pragma once

#include <memory>
#include <string>

namespace Engine {

class Template;

// A field that names a template by its resource path ("Heroes/01Orc"). The template is loaded
// (and cached) when the field is set from a file.
class TemplateRef {
 public:
  TemplateRef() = default;
  TemplateRef(std::shared_ptr<const Template> loaded);

  const Template* get() const { return template_.get(); }
  const Template* operator->() const { return template_.get(); }
  explicit operator bool() const { return template_ != nullptr; }
  operator const Template*() const { return template_.get(); }
  const std::string& path() const;

 private:
  std::shared_ptr<const Template> template_;
};

}  // namespace Engine
