#pragma once
// The language a program speaks, chosen from the session's settings as
// gettext does: LANGUAGE first (a colon-separated list, the first language
// there is a translation for wins; "en" is English, the source language),
// then the first set of LC_ALL, LC_MESSAGES, LANG ("de_DE.UTF-8"; C, POSIX or
// nothing is English). A setting names a translation exactly ("pt_BR") or by
// its language ("de_AT" finds "de"); a bare language finds its one
// translation ("pt" finds "pt_BR"). No Qt. Library target: Huebench::base.
#include <span>
#include <string>
#include <string_view>

namespace sessionlanguage {

struct Settings {
    std::string_view language, lcAll, lcMessages, lang;  // empty: unset
};

// The settings of this process's environment.
Settings FromEnvironment();

// The languages there are translations for ("de", "pt_BR"), as the build lists them.
std::span<const std::string_view> Shipped();

// The translation to load, one of `available` ("de", "pt_BR"), or empty for English.
std::string Choose(const Settings& settings, std::span<const std::string_view> available);

// The session's language among the shipped ones, or empty for English.
std::string Current();

}  // namespace sessionlanguage
