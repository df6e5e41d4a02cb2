/*
 * Reads a store catalogue into a list of items and picks item descriptions by language. Read
 * parses the text and passes each element under the first node to ReadItem, which collects the
 * item's fields from its children. Problems are logged with the caller's source name and never
 * thrown from here: an unreadable document gives an empty catalogue, a bad number only an unset
 * field.
 */
#include "config/StoreCatalogue.h"

#include <cctype>
#include <charconv>

#include "platform/base/Log.h"
#include "platform/xml/XmlDocument.h"

namespace {

// Trims white space and one leading plus, which std::from_chars would not accept, so " +50 " gives
// 50. The whole rest must be digits with an optional minus; "12a", an empty text and an overflow
// give nullopt.
std::optional<int> ParseInt(std::string text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
  if (start < text.size() && text[start] == '+') ++start;
  int value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

std::optional<int> ReadNumber(const Engine::XmlNode& node, const StoreCatalogue::Item& item, const std::string& source) {
  const auto value = ParseInt(node.InnerText());
  if (!value) {
    Engine::Debug::LogWarning("[StoreCatalogue] " + source + ": item \"" + item.id + "\": " + node.name() + " \"" +
                         node.InnerText() + "\" is not a whole number");
  }
  return value;
}

StoreCatalogue::Item ReadItem(const Engine::XmlNode& element, const std::string& source) {
  StoreCatalogue::Item item;
  // Read before the children so that warnings from ReadNumber can name the item.
  item.id = element.Attribute("ID").value_or("");
  for (const Engine::XmlNode& child : element.ChildElements()) {
    const std::string name = child.name();
    if (name == "DESCRIPTION") {
      for (const Engine::XmlNode& language : child.ChildElements()) {
        // Both lists grow together, so equal indexes belong to one language; Description relies on
        // this.
        item.descriptionLanguages.push_back(language.name());
        item.descriptions.push_back(language.InnerText());
      }
    } else if (name == "IMAGES") {
      for (const Engine::XmlNode& image : child.ChildElements("DEFAULT")) item.image = image.InnerText();
    } else if (name == "CRYSTAL_COST") {
      item.crystalCost = ReadNumber(child, item, source);
    } else if (name == "GOLD_AMOUNT") {
      item.goldAmount = ReadNumber(child, item, source);
    }
  }
  return item;
}

}  // namespace

const char* StoreCatalogue::LanguageElement(Constants::LANGUAGES language) {
  switch (language) {
    case Constants::LANGUAGES::PTBR: return "BR";
    case Constants::LANGUAGES::RUSSIAN: return "RU";
    case Constants::LANGUAGES::CHINESE: return "CN";
    case Constants::LANGUAGES::FRENCH: return "FR";
    case Constants::LANGUAGES::SPANISH: return "ES";
    case Constants::LANGUAGES::JAPANESE: return "JP";
    // Every language without its own element name shares DEFAULT.
    default: return "DEFAULT";
  }
}

std::optional<std::string> StoreCatalogue::Item::Description(Constants::LANGUAGES language) const {
  const std::string wanted = LanguageElement(language);
  for (size_t i = 0; i < descriptionLanguages.size(); ++i) {
    // The first matching element wins. There is no fallback to DEFAULT: a language whose element
    // is missing gives nullopt, and the caller decides what to show.
    if (descriptionLanguages[i] == wanted) return descriptions[i];
  }
  return std::nullopt;
}

StoreCatalogue StoreCatalogue::Read(std::string_view text, const std::string& source) {
  StoreCatalogue catalogue;
  Engine::XmlParseError error;
  const auto document = Engine::XmlDocument::Parse(text, error);
  if (!document) {
    Engine::Debug::LogError("[StoreCatalogue] " + source + ": not readable XML: " + error.ToString());
    return catalogue;
  }
  // The readers take the document's first node as the root, so anything before it hides the items.
  const Engine::XmlNode root = document->FirstNode();
  if (!root.isElement()) {
    Engine::Debug::LogWarning("[StoreCatalogue] " + source + ": the first node is not the root element; no items");
    return catalogue;
  }
  for (const Engine::XmlNode& child : root.Children()) {
    // A comment or stray text between items costs only itself; the items around it are kept.
    if (!child.isElement()) {
      Engine::Debug::LogWarning("[StoreCatalogue] " + source + ": a node that is no item stands among the items; skipped");
      continue;
    }
    catalogue.items.push_back(ReadItem(child, source));
  }
  return catalogue;
}
