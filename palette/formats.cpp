// The palette formats by name and extension, and the dispatch to each
// format's reader and writer (one file each).
#include "palette/formats.h"

#include <array>
#include "palette/formatdetail.h"

namespace palette {

namespace {

struct FormatInfo {
    Format format;
    std::string_view extension;  // the usual one, also the format's name
    std::string_view alias;  // another name and extension, or empty
    std::vector<Palette> (*read)(std::string_view, std::string_view);
    std::string (*write)(std::span<const Palette>);
};

constexpr std::array<FormatInfo, 5> Table{{
    {Format::Gpl, "gpl", "", detail::ReadGpl, detail::WriteGpl},
    {Format::Ase, "ase", "", detail::ReadAse, detail::WriteAse},
    {Format::Css, "css", "", detail::ReadCss, detail::WriteCss},
    {Format::Json, "json", "", detail::ReadJson, detail::WriteJson},
    {Format::Text, "txt", "text", detail::ReadText, detail::WriteText},
}};

// Searches by value, so the rows of Table need not follow the enum's order; a format without a row
// throws.
const FormatInfo& Info(Format format)
{
    for (const FormatInfo& info : Table)
        if (info.format == format) return info;
    throw std::invalid_argument("palette: unknown format");
}

// Folds ASCII capitals in `a` only, so `b` must already be lower case, as the names in Table are:
// "GPL" matches "gpl", but not the other way round.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Format> FormatFromName(std::string_view name)
{
    // An empty alias is passed over; otherwise an empty name, as the path "colours." gives, would
    // match the first row.
    for (const FormatInfo& info : Table)
        if (SameIgnoringCase(name, info.extension) ||
            (!info.alias.empty() && SameIgnoringCase(name, info.alias)))
            return info.format;
    return std::nullopt;
}

std::optional<Format> FormatFromPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // Only the part after the last '/' is searched, so the dot in "a.css/b" is not taken for an
    // extension.
    const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    // A dot in first place starts a hidden file's name: ".gpl" has no extension.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return FormatFromName(base.substr(dot + 1));
}

std::string_view Extension(Format format) { return Info(format).extension; }

std::vector<Palette> Read(Format format, std::string_view bytes, std::string_view fallbackName)
{
    // A reader may take the fallback as a palette's name unchanged, so it is made valid UTF-8
    // first. The temporary string lives until the reader returns.
    return Info(format).read(bytes, detail::ValidUtf8(fallbackName));
}

std::string Write(Format format, std::span<const Palette> palettes) { return Info(format).write(palettes); }

}  // namespace palette
