// The language chosen from the session's settings: LANGUAGE's list before the
// locale variables, their order of precedence, English for C and the unknown.
#include <gtest/gtest.h>

#include <string_view>
#include "base/sessionlanguage.h"

namespace {

constexpr std::string_view Available[] = {"de", "fr", "es", "pt_BR", "ja", "zh_CN"};

TEST(SessionLanguage, ChosenFromTheSettings)
{
    struct Case {
        sessionlanguage::Settings settings;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::string_view chosen;
    };
    const Case cases[] = {
        {{"", "", "", ""}, ""},
        {{"", "", "", "C"}, ""},
        {{"", "", "", "POSIX"}, ""},
        {{"", "", "", "C.UTF-8"}, ""},
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "", "de_AT@euro"}, "de"},
        {{"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {{"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {{"", "", "", "zh_TW.UTF-8"}, ""},  // Traditional Chinese is not Simplified
        {{"", "", "", "it_IT.UTF-8"}, ""},
        {{"", "", "", "en_GB.UTF-8"}, ""},
        // LC_ALL before LC_MESSAGES before LANG, the first set one alone.
        {{"", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}, "fr"},
        {{"", "", "ja_JP.UTF-8", "de_DE.UTF-8"}, "ja"},
        {{"", "C", "", "de_DE.UTF-8"}, ""},
        {{"", "it_IT.UTF-8", "", "de_DE.UTF-8"}, ""},
        // LANGUAGE's list first: its first known language wins.
        {{"de", "", "", "C"}, "de"},
        {{"it:es:fr", "", "", "de_DE.UTF-8"}, "es"},
        {{"pt", "", "", ""}, "pt_BR"},
        {{"zh", "", "", ""}, "zh_CN"},
        {{"en:de", "", "", "fr_FR.UTF-8"}, ""},
        {{"it", "", "", "fr_FR.UTF-8"}, "fr"},
        {{":ja_JP:", "", "", ""}, "ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sessionlanguage::Choose(c.settings, Available), c.chosen)
            << "LANGUAGE=" << c.settings.language << " LC_ALL=" << c.settings.lcAll
            << " LC_MESSAGES=" << c.settings.lcMessages << " LANG=" << c.settings.lang;
}

}  // namespace
