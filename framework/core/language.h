/*
 * Defines the languages as fixed numbers and declares the lookup that gives their names.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace dollhouse {

/// The numbers are stored in the preferences, so they never change.
enum class Language {
    None,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    // Numbering jumps from Vietnamese, 39, to 50, and Taiwanese ends at 53. A new language goes
    // after it; one inserted higher up would shift those that follow.
    Hindi = 50,
    Filipino,
    Kazakh,
    Taiwanese
};

EnumNames<Language> NamesOf(Language);

}  // namespace dollhouse
