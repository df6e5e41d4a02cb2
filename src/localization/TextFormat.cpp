/*
 * Expands numbered placeholders in one pass from left to right; inserted arguments are not scanned
 * again.
 */
#include "localization/TextFormat.h"

#include <vector>

#include "platform/base/Log.h"

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> args(arguments);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    // Doubled braces are tested first, so "{{0}}" gives "{0}" and not an argument.
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      ++i;
      continue;
    }
    // Exactly one digit is accepted: "{10}" is copied through as plain text.
    const bool placeholder = c == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' &&
                             text[i + 2] == '}';
    if (!placeholder) {
      out += c;
      continue;
    }
    const std::size_t index = static_cast<std::size_t>(text[i + 1] - '0');
    if (index < args.size()) {
      out += args[index];
    } else {
      Engine::Debug::LogWarning("no argument for {" + std::to_string(index) + "} in \"" + std::string(text) + "\"",
                                "FormatText");
      out.append(text.substr(i, 3));
    }
    // Skips the digit and the closing brace; the loop skips the opening one.
    i += 2;
  }
  return out;
}
