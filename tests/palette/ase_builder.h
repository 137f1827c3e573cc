#pragma once
// Builds Adobe Swatch Exchange bytes block by block, big-endian, as the
// format's public description lays them out.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace palette_test {

class AseBuilder {
public:
    AseBuilder& Block(std::uint16_t type, const std::string& contents)
    {
        Put(blocks_, type, 2);
        Put(blocks_, static_cast<std::uint32_t>(contents.size()), 4);
        blocks_ += contents;
        ++count_;
        return *this;
    }
    AseBuilder& GroupStart(std::u16string_view name) { return Block(0xC001, Name(name)); }
    AseBuilder& GroupEnd() { return Block(0xC002, {}); }
    AseBuilder& Colour(std::u16string_view name, std::string_view model, std::initializer_list<float> values,
                       std::uint16_t type, std::string_view extra = {})
    {
        std::string contents = Name(name);
        contents += model;
        for (const float v : values) Put(contents, std::bit_cast<std::uint32_t>(v), 4);
        Put(contents, type, 2);
        contents += extra;
        return Block(0x0001, contents);
    }
    // The file: signature, version 1.0, block count, blocks; `count` other
    // than the blocks' own for a file that lies about it.
    std::string Bytes(long count = -1) const
    {
        std::string out = "ASEF";
        Put(out, 1, 2);
        Put(out, 0, 2);
        Put(out, count < 0 ? count_ : static_cast<std::uint32_t>(count), 4);
        return out + blocks_;
    }

    static void Put(std::string& out, std::uint32_t value, int size)
    {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            out.push_back(static_cast<char>(value >> shift));
    }
    // Length in units with the terminating 0, the units, the 0.
    static std::string Name(std::u16string_view name)
    {
        std::string out;
        Put(out, static_cast<std::uint32_t>(name.size() + 1), 2);
        for (const char16_t unit : name) Put(out, unit, 2);
        Put(out, 0, 2);
        return out;
    }

private:
    std::string blocks_;
    std::uint32_t count_ = 0;
};

}  // namespace palette_test
