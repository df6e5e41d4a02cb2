/*
 * Converts between XML attributes and typed fields. Each reader takes the caller's field by
 * reference, fetches the attribute text and assigns only once that text is accepted, so a failed
 * read leaves the field as it was. Fail builds the error message the readers share, and Write
 * produces text that the integer and boolean readers accept.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "config/TextParse.h"
#include "platform/xml/XmlDocument.h"

// Attribute reading and writing for the typed file models: a missing attribute keeps the default,
// a present one of the wrong form throws std::runtime_error naming element, attribute and value.
namespace XmlCodec {

// For 300 read into a uint8_t the message is: item.count = "300": expected a whole number from 0
// to 255. Because this does not return, the readers can dereference their parsed value right after
// the check.
[[noreturn]] inline void Fail(const Engine::XmlNode& node, std::string_view name, const std::string& value,
                              std::string_view expected) {
  throw std::runtime_error(node.name() + "." + std::string(name) + " = \"" + value + "\": expected " +
                           std::string(expected));
}

template <typename T>
void ReadInteger(const Engine::XmlNode& node, std::string_view name, T& value) {
  const auto text = node.Attribute(name);
  if (!text) return;
  const auto parsed = TextParse::ParseLong(*text);
  // The range is checked before the cast, which would turn 300 into 44 for a uint8_t.
  if (!parsed || *parsed < std::numeric_limits<T>::min() || *parsed > std::numeric_limits<T>::max())
    Fail(node, name, *text, "a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                                std::to_string(std::numeric_limits<T>::max()));
  value = static_cast<T>(*parsed);
}

inline void ReadBool(const Engine::XmlNode& node, std::string_view name, bool& value) {
  const auto text = node.Attribute(name);
  if (!text) return;
  // Surrounding spaces are accepted but case matters: " 1 " reads as true, "True" fails.
  const std::string trimmed = TextParse::Trim(*text);
  if (trimmed == "true" || trimmed == "1") value = true;
  else if (trimmed == "false" || trimmed == "0") value = false;
  else Fail(node, name, *text, "true or false");
}

// The text is not trimmed, and a present but empty attribute replaces the default.
inline void ReadText(const Engine::XmlNode& node, std::string_view name, std::string& value) {
  if (const auto text = node.Attribute(name)) value = *text;
}

// A caller that starts with nullopt can tell a missing attribute from an empty one.
inline void ReadText(const Engine::XmlNode& node, std::string_view name, std::optional<std::string>& value) {
  if (const auto text = node.Attribute(name)) value = *text;
}

// parse gets the trimmed text and must return a value that tests false for an unknown name and
// otherwise dereferences to the member.
template <typename E, typename Parse>
void ReadEnum(const Engine::XmlNode& node, std::string_view name, E& value, Parse parse) {
  const auto text = node.Attribute(name);
  if (!text) return;
  const auto parsed = parse(TextParse::Trim(*text));
  if (!parsed) Fail(node, name, *text, "a member name");
  value = *parsed;
}

template <typename T>
void Write(Engine::XmlNode& node, std::string_view name, T value) {
  if constexpr (std::is_same_v<T, bool>) {
    node.SetAttribute(name, value ? "true" : "false");
  } else {
    node.SetAttribute(name, std::to_string(static_cast<int64_t>(value)));
  }
}

}  // namespace XmlCodec
