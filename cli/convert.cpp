#include "cli/convert.h"

#include <string>
#include <string_view>
#include "cli/report.h"
#include "colour/colourtext.h"

using namespace tonegrid;

namespace cli {

namespace {

// The output, written in large pieces.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file) { buffer_.reserve(Capacity + 1024); }
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::string& Buffer() { return buffer_; }
    void FlushIfFull()
    {
        if (buffer_.size() >= Capacity) Flush();
    }
    void Flush()
    {
        if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t Capacity = 1 << 16;
    std::FILE* file_;
    std::string buffer_;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

class Converter {
public:
    Converter(const Options& options, std::FILE* out, std::FILE* err)
        : options_(options), output_(out), err_(err)
    {
    }

    // One colour text; blank texts are skipped.
    void Text(std::string_view text)
    {
        text = Trimmed(text);
        if (text.empty()) return;
        const colourtext::ParseResult result = colourtext::ParseColour(text);
        if (!result) {
            failed_ = true;
            output_.Flush();  // what came before the error is printed before it
            const std::string reason = result.Message();
            std::fprintf(err_, "tonegrid: not a colour: %.*s: %s\n", static_cast<int>(text.size()),
                         text.data(), reason.c_str());
            return;
        }
        Report(text, result.color);
    }

    void Spectral(const Source& source)
    {
        const bool wavelength = source.kind == Source::Kind::Wavelength;
        const TColorRGB color = wavelength ? WavelengthToRGB(source.value, options_.gamma)
                                           : BlackBodyToRGB(source.value, options_.gamma);
        std::string input = wavelength ? "--wavelength=" : "--kelvin=";
        input += source.text;
        Report(input, color);
    }

    bool Failed() const { return failed_; }

private:
    void Report(std::string_view input, TColorRGB color)
    {
        AppendReport(output_.Buffer(), input, Describe(color), options_.format);
        output_.FlushIfFull();
    }

    const Options& options_;
    Output output_;
    std::FILE* err_;
    bool failed_ = false;
};

}  // namespace

int Convert(const Options& options, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Converter converter(options, out, err);
    if (!options.sources.empty()) {
        for (const Source& source : options.sources) {
            if (source.kind == Source::Kind::Text)
                converter.Text(source.text);
            else
                converter.Spectral(source);
        }
    } else {
        // Lines of the input, read in large blocks; a last line may lack its '\n'.
        std::string pending;
        char block[1 << 16];
        std::size_t read;
        while ((read = std::fread(block, 1, sizeof block, in)) > 0) {
            std::string_view chunk(block, read);
            std::size_t newline;
            while ((newline = chunk.find('\n')) != std::string_view::npos) {
                if (pending.empty()) {
                    converter.Text(chunk.substr(0, newline));
                } else {
                    pending.append(chunk.substr(0, newline));
                    converter.Text(pending);
                    pending.clear();
                }
                chunk.remove_prefix(newline + 1);
            }
            pending.append(chunk);
        }
        converter.Text(pending);
    }
    return converter.Failed() ? ExitNotAColour : ExitOk;
}

}  // namespace cli
