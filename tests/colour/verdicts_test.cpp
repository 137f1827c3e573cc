// Contrast figures as decisions: the bands at their edges, and a red/green
// pair that deutan vision merges.
#include <gtest/gtest.h>

#include "colour/contrast.h"
#include "colour/verdicts.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid::design;
using tonegrid::TColorRGB;
using tonegrid::vision::Deficiency;

TEST(VerdictsTest, WcagRatioAtEachEdge)
{
    const struct {
        double ratio;
        WcagUse use;
    } cases[] = {
        {21, WcagUse::BodyTextAaa},       {7, WcagUse::BodyTextAaa},
        {6.9999, WcagUse::BodyTextAa},    {4.5, WcagUse::BodyTextAa},
        {4.4999, WcagUse::LargeTextOnly}, {3, WcagUse::LargeTextOnly},
        {2.9999, WcagUse::NoText},        {1, WcagUse::NoText},
    };
    for (const auto& c : cases) EXPECT_EQ(WcagVerdict(c.ratio), c.use) << c.ratio;
    // Unrounded: #777777 on white reads "4.48:1" and is no AA body text.
    EXPECT_EQ(WcagVerdict(tonegrid::contrast::ContrastRatio(TColorRGB{0x77, 0x77, 0x77}, {255, 255, 255})),
              WcagUse::LargeTextOnly);
}

TEST(VerdictsTest, ApcaLcAtEachEdgeEitherPolarity)
{
    const struct {
        double lc;
        ApcaUse use;
    } cases[] = {
        {106, ApcaUse::BodyTextPreferred}, {90, ApcaUse::BodyTextPreferred}, {89.99, ApcaUse::BodyText},
        {75, ApcaUse::BodyText},           {74.99, ApcaUse::ContentText},    {60, ApcaUse::ContentText},
        {59.99, ApcaUse::Headings},        {45, ApcaUse::Headings},          {44.99, ApcaUse::SpotText},
        {30, ApcaUse::SpotText},           {29.99, ApcaUse::NoText},         {0, ApcaUse::NoText},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApcaVerdict(c.lc), c.use) << c.lc;
        EXPECT_EQ(ApcaVerdict(-c.lc), c.use) << -c.lc;  // light text on dark
    }
    // Grey on navy passes WCAG AA, yet APCA finds it too weak to read.
    const TColorRGB grey{0x88, 0x88, 0x88}, navy{0, 0, 0x80};
    EXPECT_EQ(WcagVerdict(tonegrid::contrast::ContrastRatio(grey, navy)), WcagUse::BodyTextAa);
    EXPECT_EQ(ApcaVerdict(tonegrid::contrast::ApcaLc(grey, navy)), ApcaUse::SpotText);
}

TEST(VerdictsTest, SimulatedPairAtEachEdge)
{
    const struct {
        SimulatedPair pair;
        PairUse use;
    } cases[] = {
        {{0.0499, 21}, PairUse::HardToTellApart},  {{0.05, 4.5}, PairUse::Readable},
        {{0.3, 4.4999}, PairUse::LargeTextOnly},   {{0.3, 3}, PairUse::LargeTextOnly},
        {{0.3, 2.9999}, PairUse::Distinguishable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PairVerdict(c.pair), c.use) << c.pair.deltaEOK << " " << c.pair.ratio;
}

TEST(VerdictsTest, RedOnGreenMergesForDeutanOnly)
{
    const TColorRGB red{0xd6, 0x27, 0x28}, green{0x5a, 0x8a, 0x00};
    EXPECT_EQ(PairVerdict(SimulatePair(red, green, Deficiency::Deutan)), PairUse::HardToTellApart);
    EXPECT_NE(PairVerdict(SimulatePair(red, green, Deficiency::Tritan)), PairUse::HardToTellApart);
    // At no severity nothing is simulated: the pair as normal vision sees it.
    const SimulatedPair normal = SimulatePair(red, green, Deficiency::Deutan, 0.0);
    EXPECT_DOUBLE_EQ(normal.ratio, tonegrid::contrast::ContrastRatio(red, green));
    EXPECT_GT(normal.deltaEOK, 0.05);
    // Black on white stays readable whatever the deficiency.
    for (const Deficiency d :
         {Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan, Deficiency::Achroma})
        EXPECT_EQ(PairVerdict(SimulatePair({0, 0, 0}, {255, 255, 255}, d)), PairUse::Readable);
}

}  // namespace
}  // namespace tonegrid_test
