/*
 * Supplies the table that pairs each Language value with its name. EnumText walks such a table in
 * order and returns the first name whose value matches, or the number when none does.
 */
#include "framework/core/language.h"

namespace dollhouse {

// The argument is unnamed because only its type matters: it picks this overload among the NamesOf
// functions.
EnumNames<Language> NamesOf(Language) {
    using enum Language;
    // A language added to the enum needs a row here as well, or EnumText gives its digits: without
    // the last row, Taiwanese would come out as "53".
    return {{"None", None},
            {"Arabic", Arabic},
            {"Basque", Basque},
            {"Belarusian", Belarusian},
            {"Bulgarian", Bulgarian},
            {"Catalan", Catalan},
            {"Chinese", Chinese},
            {"Czech", Czech},
            {"Danish", Danish},
            {"Dutch", Dutch},
            {"English", English},
            {"Estonian", Estonian},
            {"Faroese", Faroese},
            {"Finnish", Finnish},
            {"French", French},
            {"German", German},
            {"Greek", Greek},
            {"Hebrew", Hebrew},
            {"Hungarian", Hungarian},
            {"Icelandic", Icelandic},
            {"Indonesian", Indonesian},
            {"Italian", Italian},
            {"Japanese", Japanese},
            {"Korean", Korean},
            {"Latvian", Latvian},
            {"Lithuanian", Lithuanian},
            {"Norwegian", Norwegian},
            {"Polish", Polish},
            {"Portuguese", Portuguese},
            {"Romanian", Romanian},
            {"Russian", Russian},
            {"SerboCroatian", SerboCroatian},
            {"Slovak", Slovak},
            {"Slovenian", Slovenian},
            {"Spanish", Spanish},
            {"Swedish", Swedish},
            {"Thai", Thai},
            {"Turkish", Turkish},
            {"Ukrainian", Ukrainian},
            {"Vietnamese", Vietnamese},
            {"Hindi", Hindi},
            {"Filipino", Filipino},
            {"Kazakh", Kazakh},
            {"Taiwanese", Taiwanese}};
}

}  // namespace dollhouse
