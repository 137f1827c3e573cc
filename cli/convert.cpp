#include "cli/convert.h"

#include <algorithm>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>
#include "cli/commandio.h"
#include "cli/report.h"
#include "cli/translate.h"
#include "colour/colourtext.h"

using namespace tonegrid;

namespace cli {

namespace {

// Standard input is read in blocks of about this size; each block of whole
// lines is converted on a thread of its own while the next is read, and the
// results are written in input order.
constexpr std::size_t BlockSize = 1 << 16;

// What converting some colours gave: the report text, and the error lines
// with the place in the text before which each belongs.
struct Converted {
    std::string output;
    std::vector<std::pair<std::size_t, std::string>> errors;
};

// How each colour is written.
struct Output {
    OutputFormat format;
    tonegrid::colourtext::TextForm form;
};

// One colour text into `into`. Blank lines of the input are skipped; a blank
// argument is an error.
void ConvertText(std::string_view text, Output output, Converted& into, bool skipBlank = true)
{
    text = TrimmedText(text);
    if (text.empty() && skipBlank) return;
    const tonegrid::colourtext::ParseResult result = tonegrid::colourtext::ParseColour(text);
    if (!result) {
        //: %1 is the text read, or "(empty)" for an empty line; %2 says why it is no colour.
        std::string line =
            Format(Translate("tonegrid", "tonegrid: not a colour: %1: %2\n"),
                   {text.empty() ? Translate("tonegrid", "(empty)") : std::string(text), result.Message()});
        into.errors.emplace_back(into.output.size(), std::move(line));
        return;
    }
    if (output.format == OutputFormat::Text) {
        // A colour given as 8-bit sRGB is written with the fewest digits that
        // read back; one given in another space keeps its own coordinates.
        if (result.source.space == tonegrid::spaces::Space::Srgb && result.inSrgb)
            tonegrid::colourtext::AppendFormat(into.output, result.color, output.form);
        else
            into.output.append(tonegrid::colourtext::FormatColour(result.source, output.form));
        into.output.push_back('\n');
        return;
    }
    AppendReport(into.output, text, Describe(result.color, result.source, result.inSrgb), output.format);
}

void ConvertSpectral(const Source& source, const Options& options, Converted& into)
{
    const bool wavelength = source.kind == Source::Kind::Wavelength;
    const TColorRGB color = wavelength ? WavelengthToRGB(source.value, options.gamma)
                                       : BlackBodyToRGB(source.value, options.gamma);
    const std::string input = (wavelength ? "--wavelength=" : "--kelvin=") + source.text;
    if (options.format == OutputFormat::Text) {
        tonegrid::colourtext::AppendFormat(into.output, color, options.form);
        into.output.push_back('\n');
        return;
    }
    AppendReport(into.output, input, Describe(color), options.format);
}

// Every line of `lines` (whole lines, the last one may lack its '\n') into
// `into`, whose storage is reused.
Converted ConvertLines(std::string lines, Converted into, Output format)
{
    into.output.clear();
    into.errors.clear();
    std::string_view rest = lines;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        ConvertText(rest.substr(0, newline), format, into);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    }
    return into;
}

// Writes the reports with each error line after the reports before it.
// Returns whether there was an error.
bool Write(const Converted& converted, std::FILE* out, std::FILE* err)
{
    std::size_t written = 0;
    for (const auto& [place, line] : converted.errors) {
        std::fwrite(converted.output.data() + written, 1, place - written, out);
        std::fflush(out);
        std::fwrite(line.data(), 1, line.size(), err);
        written = place;
    }
    std::fwrite(converted.output.data() + written, 1, converted.output.size() - written, out);
    return !converted.errors.empty();
}

// The lines of `in`, converted block by block on up to `threads` threads.
bool ConvertStream(Output format, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::deque<std::future<Converted>> running;
    std::vector<Converted> spare;  // written results, their buffers kept for reuse
    bool failed = false;
    const auto writeOldest = [&] {
        Converted done = running.front().get();
        running.pop_front();
        failed |= Write(done, out, err);
        spare.push_back(std::move(done));
    };
    const auto takeSpare = [&] {
        if (spare.empty()) return Converted{};
        Converted reused = std::move(spare.back());
        spare.pop_back();
        return reused;
    };

    std::string carry;  // an unfinished line at the end of a read
    std::vector<char> buffer(BlockSize);
    std::size_t read;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
        const std::string_view chunk(buffer.data(), read);
        const std::size_t lastNewline = chunk.rfind('\n');
        if (lastNewline == std::string_view::npos) {
            carry.append(chunk);
            continue;
        }
        std::string block = std::move(carry);
        block.append(chunk.substr(0, lastNewline + 1));
        carry.assign(chunk.substr(lastNewline + 1));
        running.push_back(
            std::async(std::launch::async, ConvertLines, std::move(block), takeSpare(), format));
        if (running.size() > threads) writeOldest();
    }
    while (!running.empty()) writeOldest();
    failed |= Write(ConvertLines(std::move(carry), takeSpare(), format), out, err);
    return failed;
}

}  // namespace

int Convert(const Options& options, std::FILE* in, std::FILE* out, std::FILE* err)
{
    bool failed;
    if (options.sources.empty()) {
        failed = ConvertStream({options.format, options.form}, in, out, err);
    } else {
        Converted converted;
        for (const Source& source : options.sources) {
            if (source.kind == Source::Kind::Text)
                ConvertText(source.text, {options.format, options.form}, converted, false);
            else
                ConvertSpectral(source, options, converted);
        }
        failed = Write(converted, out, err);
    }
    return failed ? ExitNotAColour : ExitOk;
}

}  // namespace cli
