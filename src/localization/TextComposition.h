#pragma once

#include <initializer_list>
#include <string_view>

#include "localization/StringsRecords.h"
#include "localization/Text.h"

// Building blocks of the language tables: composed texts and stat lines, each made new at every load.

// Joins the pieces left to right with nothing between them; a null text adds nothing.
Text Join(std::initializer_list<std::string_view> pieces);

// A new array of new value texts.
TextArray Values(std::initializer_list<std::string_view> values);

// A stat line named by the text object `name` holds now.
SkillStatsStrings StatLine(const Text& name, std::initializer_list<std::string_view> values);

SkillStatsArray StatLines(std::initializer_list<SkillStatsStrings> lines);

// A new array of the given texts (level texts of the older item records).
TextArray Texts(std::initializer_list<Text> texts);
