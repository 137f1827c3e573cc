// Adobe Swatch Exchange (.ase), from the format's public description. All
// numbers big-endian:
//   "ASEF", version u16 major (1), u16 minor (0), u32 block count, blocks.
//   A block: u16 type, u32 length of what follows, then its contents:
//     0xC001 group start: a name
//     0xC002 group end:   nothing
//     0x0001 colour:      a name, a 4-byte model ("RGB ", "CMYK", "Gray",
//                         "LAB "), its f32 values (3, 4, 1, 3), u16 colour
//                         type (0 global, 1 spot, 2 normal)
//   A name: u16 length in UTF-16 code units counting a terminating 0, then
//   that many UTF-16BE units.
// Read: RGB, Gray and CMYK colours, each value 0..1 made a channel by
// rounding to nearest and clamping. CMYK is converted naively, without a
// colour profile: channel = 255 (1 - C)(1 - K) for red, likewise M for
// green and Y for blue. LAB colours hold L* divided by 100 (0..1), then a*
// and b* as they are, CIELAB under D50: read as CSS lab() is (L clamped to
// 0..100, gamut-mapped into sRGB). Each group is a palette named by the group; colours
// outside any group, and those in a group without a name, form a first
// palette named by the file (only when there are any, or no groups at all).
// Unknown block types and bytes past a block's known contents are skipped.
// Every length is checked against the bytes left before it is used.
// Written: one RGB colour entry a colour, of type normal; a palette with a
// name is a group of that name, and the colours of unnamed palettes come
// first, outside any group, so that what was read writes back the same.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include "colour/spaces.h"
#include "palette/formatdetail.h"

namespace palette::detail {

namespace {

constexpr std::uint16_t GroupStart = 0xC001, GroupEnd = 0xC002, ColourEntry = 0x0001;
constexpr std::uint16_t TypeNormal = 2;
// A name's units, its terminating 0 not counted.
constexpr std::size_t MaxNameUnits = 0xFFFE;

// Reads big-endian values from a range of the file; every read checks the
// bytes left first and names its place in the file when they are too few.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t offset) : bytes_(bytes), offset_(offset) {}

    std::size_t Offset() const { return offset_ + at_; }
    std::size_t Left() const { return bytes_.size() - at_; }

    void Need(std::size_t count, std::string_view what) const
    {
        if (Left() < count)
            FailAtByte(Offset(), "the " + std::string(what) + " needs " + std::to_string(count) +
                                     " bytes; only " + std::to_string(Left()) + " are left");
    }
    std::string_view Take(std::size_t count, std::string_view what)
    {
        Need(count, what);
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    std::uint32_t Unsigned(std::size_t size, std::string_view what)
    {
        std::uint32_t value = 0;
        for (const char c : Take(size, what)) value = (value << 8) | static_cast<unsigned char>(c);
        return value;
    }
    std::uint16_t U16(std::string_view what) { return static_cast<std::uint16_t>(Unsigned(2, what)); }
    std::uint32_t U32(std::string_view what) { return Unsigned(4, what); }
    float F32(std::string_view what) { return std::bit_cast<float>(U32(what)); }

    // A name: its length, then UTF-16BE units up to the terminating 0.
    std::string Name(std::string_view what)
    {
        const std::size_t units = U16(std::string(what) + " name's length");
        if (units == 0) return {};  // no name, not even its terminating 0
        const std::size_t start = Offset();
        const std::string_view raw = Take(units * 2, std::string(what) + " name");
        std::u16string text;
        for (std::size_t i = 0; i < units; ++i)
            text.push_back(static_cast<char16_t>((static_cast<unsigned char>(raw[2 * i]) << 8) |
                                                 static_cast<unsigned char>(raw[2 * i + 1])));
        if (units > 0 && text.back() != 0)
            FailAtByte(start + 2 * units - 2, "the " + std::string(what) + " name does not end in a 0");
        text.resize(text.find(u'\0'));
        return FromUtf16(text);
    }

private:
    std::string_view bytes_;
    std::size_t offset_;  // of bytes_ in the file
    std::size_t at_ = 0;

    // UTF-16 as UTF-8; a lone surrogate reads as U+FFFD.
    static std::string FromUtf16(std::u16string_view units)
    {
        std::string out;
        for (std::size_t i = 0; i < units.size(); ++i) {
            char32_t code = units[i];
            if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                units[i + 1] <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
            } else if (code >= 0xD800 && code <= 0xDFFF) {
                code = 0xFFFD;
            }
            AppendUtf8(out, code);
        }
        return out;
    }
};

std::uint8_t ToChannel(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

tonegrid::TColorRGB ReadModel(Cursor& entry)
{
    const std::size_t at = entry.Offset();
    const std::string_view model = entry.Take(4, "colour model");
    double values[4] = {};
    const auto read = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::size_t valueAt = entry.Offset();
            const float value = entry.F32("colour value");
            if (std::isnan(value)) FailAtByte(valueAt, "a colour value is not a number");
            values[i] = value;
        }
    };
    if (model == "RGB ") {
        read(3);
        return {ToChannel(values[0]), ToChannel(values[1]), ToChannel(values[2])};
    }
    if (model == "Gray") {
        read(1);
        const std::uint8_t grey = ToChannel(values[0]);
        return {grey, grey, grey};
    }
    if (model == "CMYK") {
        read(4);
        const double k = 1 - std::clamp(values[3], 0.0, 1.0);
        const auto channel = [&](double c) { return ToChannel((1 - std::clamp(c, 0.0, 1.0)) * k); };
        return {channel(values[0]), channel(values[1]), channel(values[2])};
    }
    if (model == "LAB ") {
        read(3);
        // L* is stored divided by 100; CIELAB under D50, taken as lab() is.
        return tonegrid::spaces::ToShownBytes(
            {tonegrid::spaces::Space::Lab, {std::clamp(values[0] * 100, 0.0, 100.0), values[1], values[2]}});
    }
    std::string shown;
    for (const char c : model) shown.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    FailAtByte(at, "an unknown colour model \"" + shown + "\" (expected RGB, CMYK, Gray or LAB)");
}

// ---- writing -----------------------------------------------------------------

void PutUnsigned(std::string& out, std::uint32_t value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The name's length and units; a name too long for its 16-bit length is
// cut at a character's end.
void PutName(std::string& out, std::string_view name)
{
    std::u16string units;
    for (const char32_t code : DecodeUtf8(name)) {
        const std::size_t size = code >= 0x10000 ? 2 : 1;
        if (units.size() + size > MaxNameUnits) break;
        if (size == 2) {
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    units.push_back(0);
    PutUnsigned(out, static_cast<std::uint32_t>(units.size()), 2);
    for (const char16_t unit : units) PutUnsigned(out, unit, 2);
}

void PutBlock(std::string& out, std::uint16_t type, const std::string& contents)
{
    PutUnsigned(out, type, 2);
    PutUnsigned(out, static_cast<std::uint32_t>(contents.size()), 4);
    out.append(contents);
}

void PutColour(std::string& out, const Colour& colour)
{
    std::string contents;
    PutName(contents, colour.name);
    contents.append("RGB ");
    for (const std::uint8_t channel : {colour.rgb.red, colour.rgb.green, colour.rgb.blue})
        PutUnsigned(contents, std::bit_cast<std::uint32_t>(static_cast<float>(channel / 255.0)), 4);
    PutUnsigned(contents, TypeNormal, 2);
    PutBlock(out, ColourEntry, contents);
}

}  // namespace

std::vector<Palette> ReadAse(std::string_view bytes, std::string_view fallbackName)
{
    Cursor file(bytes, 0);
    if (file.Left() < 4 || file.Take(4, "signature") != "ASEF")
        FailAtByte(0, "not an Adobe Swatch Exchange file (it does not start with \"ASEF\")");
    const std::uint16_t major = file.U16("version"), minor = file.U16("version");
    if (major != 1)
        FailAtByte(4, "version " + std::to_string(major) + "." + std::to_string(minor) +
                          " is not read (only 1.x)");
    const std::uint32_t count = file.U32("block count");

    Palette loose;  // colours outside any group
    loose.name = fallbackName;
    std::vector<Palette> groups;
    constexpr std::size_t NoGroup = SIZE_MAX;
    std::size_t group = NoGroup;  // the open group's place in `groups`
    for (std::uint32_t i = 0; i < count; ++i) {
        if (file.Left() == 0)
            FailAtByte(file.Offset(), "the file ends after " + std::to_string(i) + " of its " +
                                          std::to_string(count) + " blocks");
        const std::uint16_t type = file.U16("block type");
        const std::uint32_t length = file.U32("block length");
        const std::size_t start = file.Offset();
        Cursor block(file.Take(length, "block"), start);
        if (type == GroupStart) {
            std::string name = block.Name("group");
            if (name.empty()) {
                group = NoGroup;
            } else {
                group = groups.size();
                groups.push_back({{}, std::move(name), {}});
            }
        } else if (type == GroupEnd) {
            group = NoGroup;
        } else if (type == ColourEntry) {
            Colour colour;
            colour.name = block.Name("colour");
            colour.rgb = ReadModel(block);
            block.U16("colour type");
            (group == NoGroup ? loose.colours : groups[group].colours).push_back(std::move(colour));
        }
    }
    std::vector<Palette> palettes;
    if (!loose.colours.empty() || groups.empty()) palettes.push_back(std::move(loose));
    for (Palette& palette : groups) palettes.push_back(std::move(palette));
    return palettes;
}

std::string WriteAse(std::span<const Palette> palettes)
{
    std::string blocks;
    std::uint32_t count = 0;
    for (const Palette& palette : palettes)
        if (palette.name.empty())
            for (const Colour& colour : palette.colours) PutColour(blocks, colour), ++count;
    for (const Palette& palette : palettes) {
        if (palette.name.empty()) continue;
        std::string name;
        PutName(name, palette.name);
        PutBlock(blocks, GroupStart, name);
        for (const Colour& colour : palette.colours) PutColour(blocks, colour);
        PutBlock(blocks, GroupEnd, {});
        count += static_cast<std::uint32_t>(palette.colours.size() + 2);
    }
    std::string out = "ASEF";
    PutUnsigned(out, 1, 2);
    PutUnsigned(out, 0, 2);
    PutUnsigned(out, count, 4);
    return out + blocks;
}

}  // namespace palette::detail
