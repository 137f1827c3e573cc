/*
 * Turns the session's locale settings into one name from a list of translations. Choose asks Match
 * about one setting at a time, and Match has two kinds of empty answer that must stay distinct:
 * nothing means ask further, an empty string means English and ends the search. Settings holds
 * views into the environment, so it is to be used before a variable changes.
 */
#include "base/sessionlanguage.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace sessionlanguage {

namespace {

// Unset and empty variables look the same to the callers.
std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The elements of a colon-separated list, empty ones included.
std::vector<std::string_view> ColonList(std::string_view list)
{
    // "a::b" gives "a", "" and "b", but a trailing colon adds no element.
    std::vector<std::string_view> elements;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        elements.push_back(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return elements;
}

// "de_DE.UTF-8@euro" without its codeset and modifier: "de_DE".
std::string_view LocaleName(std::string_view setting)
{
    return setting.substr(0, setting.find_first_of(".@"));
}

bool IsEnglish(std::string_view name)
{
    return name == "C" || name == "POSIX" || name == "en" || name.starts_with("en_");
}

// What `setting` finds among `available`: the found name, "" for English, or
// nothing (an unknown language; the next setting is asked).
std::optional<std::string> Match(std::string_view setting, std::span<const std::string_view> available)
{
    const std::string_view name = LocaleName(setting);
    if (name.empty()) return std::nullopt;
    if (IsEnglish(name)) return std::string();
    // "de_AT" gives "de"; without an underscore the whole name is kept, which is how a bare
    // language is told apart below.
    const std::string_view language = name.substr(0, name.find('_'));
    for (const std::string_view candidate : available)
        if (candidate == name || candidate == language) return std::string(candidate);
    // A bare language finds its one translation with a territory.
    if (language == name)
        for (const std::string_view candidate : available)
            if (candidate.size() > language.size() && candidate.starts_with(language) &&
                candidate[language.size()] == '_')
                return std::string(candidate);
    return std::nullopt;
}

}  // namespace

std::span<const std::string_view> Shipped()
{
    // Static because the returned span points into this vector.
    static const std::vector<std::string_view> languages = ColonList(HUEBENCH_LANGUAGES);
    return languages;
}

Settings FromEnvironment()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string Choose(const Settings& settings, std::span<const std::string_view> available)
{
    // With only "de" available, "fr:en:de" yields English: "fr" finds nothing, "en" ends the
    // search.
    for (const std::string_view element : ColonList(settings.language))
        if (auto found = Match(element, available)) return *found;
    // The first locale that is set decides alone: an LC_ALL without a translation means English,
    // even if LANG would match.
    for (const std::string_view locale : {settings.lcAll, settings.lcMessages, settings.lang})
        if (!locale.empty()) return Match(locale, available).value_or(std::string());
    return {};
}

std::string Current() { return Choose(FromEnvironment(), Shipped()); }

}  // namespace sessionlanguage
