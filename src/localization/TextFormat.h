#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills the placeholders "{0}" .. "{9}" of a text with the arguments of those numbers ("{{" and "}}" are
// literal braces), as the screens do with texts such as MENU_STAGE or MENU_MINUTES_LIMIT. A placeholder
// without an argument stays as written and is logged, so a table with a wrong placeholder never breaks a
// screen.
std::string FormatText(std::string_view text, std::initializer_list<std::string_view> arguments);
