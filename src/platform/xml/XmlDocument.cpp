/*
 * Wraps pugixml behind XmlDocument, which owns the tree, and XmlNode, a light handle holding a
 * pointer into it. A node must therefore not be used after its document is gone. Looking up
 * something absent gives a null node, on which pugixml's calls return empty results, so lookups
 * can be chained without a test at each step.
 */
#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>
#include <sstream>

namespace Engine {

namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// pugixml wants zero-terminated strings and a string_view need not end in one, hence the copy.
std::string Name(std::string_view text) { return std::string(text); }

}  // namespace

XmlNodeType XmlNode::type() const {
  switch (Wrap(node_).type()) {
    case pugi::node_null:
      return XmlNodeType::Null;
    case pugi::node_element:
      return XmlNodeType::Element;
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return XmlNodeType::Text;
    case pugi::node_comment:
      return XmlNodeType::Comment;
    case pugi::node_declaration:
      return XmlNodeType::Declaration;
    case pugi::node_pi:
      return XmlNodeType::ProcessingInstruction;
    default:
      return XmlNodeType::Other;
  }
}

std::string XmlNode::name() const { return Wrap(node_).name(); }

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  const pugi::xml_attribute attribute = Wrap(node_).attribute(Name(name).c_str());
  // Keeps an absent attribute apart from an empty one: b="" gives an empty string, no b gives
  // nullopt.
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

bool XmlNode::HasAttribute(std::string_view name) const {
  return static_cast<bool>(Wrap(node_).attribute(Name(name).c_str()));
}

std::vector<std::string> XmlNode::AttributeNames() const {
  std::vector<std::string> names;
  for (const pugi::xml_attribute attribute : Wrap(node_).attributes()) names.emplace_back(attribute.name());
  return names;
}

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> children;
  // Text, comments and other nodes are included, in document order; ChildElements() leaves them
  // out.
  for (pugi::xml_node child : Wrap(node_).children()) children.push_back(XmlNode(child.internal_object()));
  return children;
}

std::vector<XmlNode> XmlNode::ChildElements() const {
  std::vector<XmlNode> children;
  for (pugi::xml_node child : Wrap(node_).children()) {
    if (child.type() == pugi::node_element) children.push_back(XmlNode(child.internal_object()));
  }
  return children;
}

std::vector<XmlNode> XmlNode::ChildElements(std::string_view name) const {
  std::vector<XmlNode> children;
  for (pugi::xml_node child : Wrap(node_).children()) {
    if (child.type() == pugi::node_element && name == child.name())
      children.push_back(XmlNode(child.internal_object()));
  }
  return children;
}

XmlNode XmlNode::FirstChild() const { return XmlNode(Wrap(node_).first_child().internal_object()); }

// Gives the first match only, or a null node when there is none.
XmlNode XmlNode::Child(std::string_view name) const {
  return XmlNode(Wrap(node_).child(Name(name).c_str()).internal_object());
}

std::string XmlNode::InnerText() const {
  std::string text;
  for (pugi::xml_node child : Wrap(node_).children()) {
    // Only direct text counts: <a>x<b>y</b>z</a> gives "xz", without the text of b.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

XmlNode XmlNode::AppendChild(std::string_view name) {
  return XmlNode(Wrap(node_).append_child(Name(name).c_str()).internal_object());
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) {
  pugi::xml_node node = Wrap(node_);
  pugi::xml_attribute attribute = node.attribute(Name(name).c_str());
  // An existing attribute is changed in place and keeps its position; a new one goes to the end.
  if (!attribute) attribute = node.append_attribute(Name(name).c_str());
  attribute.set_value(Name(value).c_str());
}

// Replaces the first direct text node, or adds one if there is none; child elements stay.
void XmlNode::SetText(std::string_view text) { Wrap(node_).text().set(Name(text).c_str()); }

std::string XmlParseError::ToString() const { return "at byte " + std::to_string(offset) + ": " + reason; }

// The pugixml document sits on the heap, so moving an XmlDocument moves only the pointer and nodes
// already handed out stay valid. The object moved from holds no document and must be assigned to
// before it is used again.
XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, XmlParseError& error,
                                              std::size_t maxBytes) {
  // Checked before any parsing, so an oversized text costs no tree; a text of exactly maxBytes is
  // still accepted.
  if (text.size() > maxBytes) {
    error = {maxBytes, "document is larger than " + std::to_string(maxBytes) + " bytes"};
    return std::nullopt;
  }
  // Document type declarations are parsed only to be refused: no DTD, no custom entities.
  constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                pugi::parse_wconv_attribute | pugi::parse_declaration | pugi::parse_comments |
                                pugi::parse_pi | pugi::parse_doctype;
  XmlDocument document;
  // load_buffer parses its own copy, so the caller's text need not outlive this call.
  const pugi::xml_parse_result result =
      document.document_->load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
  if (!result) {
    error = {static_cast<std::size_t>(result.offset), result.description()};
    return std::nullopt;
  }
  // Without parse_doctype pugixml would skip the declaration silently and this loop would find
  // nothing to refuse.
  for (pugi::xml_node node : document.document_->children()) {
    if (node.type() == pugi::node_doctype) {
      error = {static_cast<std::size_t>(node.offset_debug()), "document type declarations are not allowed"};
      return std::nullopt;
    }
  }
  // A document returned from here has an element for RootElement() to find.
  if (!document.document_->document_element()) {
    error = {text.size(), "no root element"};
    return std::nullopt;
  }
  return document;
}

XmlDocument XmlDocument::Create(std::string_view rootName) {
  XmlDocument document;
  document.document_->append_child(Name(rootName).c_str());
  return document;
}

// The first node may be a declaration or a comment, as the parse options keep both; RootElement()
// skips them.
XmlNode XmlDocument::FirstNode() const { return XmlNode(document_->first_child().internal_object()); }

XmlNode XmlDocument::RootElement() const { return XmlNode(document_->document_element().internal_object()); }

std::vector<XmlNode> XmlDocument::TopLevelNodes() const {
  std::vector<XmlNode> nodes;
  for (pugi::xml_node node : document_->children()) nodes.push_back(XmlNode(node.internal_object()));
  return nodes;
}

std::string XmlDocument::ToString() const {
  std::ostringstream out;
  // The flag only stops pugixml from adding a declaration of its own; one that was parsed is a
  // node of the tree and is still written.
  document_->save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

}  // namespace Engine
