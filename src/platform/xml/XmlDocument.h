#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace Engine {

enum class XmlNodeType { Null, Element, Text, Comment, Declaration, ProcessingInstruction, Other };

// One node of an XmlDocument: a light handle, valid while its document lives. Reading a missing
// attribute or child gives an empty optional or a null node, never an error.
class XmlNode {
 public:
  XmlNode() = default;

  explicit operator bool() const { return node_ != nullptr; }
  XmlNodeType type() const;
  bool isElement() const { return type() == XmlNodeType::Element; }
  std::string name() const;

  std::optional<std::string> Attribute(std::string_view name) const;
  bool HasAttribute(std::string_view name) const;
  // Attribute names in document order.
  std::vector<std::string> AttributeNames() const;

  // Every child node (elements, text, comments...) in document order.
  std::vector<XmlNode> Children() const;
  std::vector<XmlNode> ChildElements() const;
  std::vector<XmlNode> ChildElements(std::string_view name) const;
  XmlNode FirstChild() const;
  XmlNode Child(std::string_view name) const;
  // Text of the node's text and CDATA children joined.
  std::string InnerText() const;

  // Writing
  XmlNode AppendChild(std::string_view name);
  void SetAttribute(std::string_view name, std::string_view value);
  void SetText(std::string_view text);

 private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

struct XmlParseError {
  std::size_t offset = 0;  // byte offset into the text
  std::string reason;
  std::string ToString() const;
};

// An XML document parsed from untrusted text: size-capped, document type declarations refused,
// and no entities beyond the five predefined ones and character references.
class XmlDocument {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 4 * 1024 * 1024;

  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Declarations, comments and processing instructions are kept as nodes so a caller can see
  // what precedes the root; white space between elements is dropped.
  static std::optional<XmlDocument> Parse(std::string_view text, XmlParseError& error,
                                          std::size_t maxBytes = kDefaultMaxBytes);

  // A new document holding one root element.
  static XmlDocument Create(std::string_view rootName);

  // The first top-level node, whatever its kind, and the first top-level element.
  XmlNode FirstNode() const;
  XmlNode RootElement() const;
  std::vector<XmlNode> TopLevelNodes() const;

  // Indented with two spaces, without an XML declaration.
  std::string ToString() const;

 private:
  std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace Engine
