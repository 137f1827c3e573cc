/*
 * Checks the store's operations as plain functions on vectors, with no files or signals involved.
 * Apply has one form for the history, which also takes the greatest length, and one for the
 * palettes. The history tests cover order, duplicates and the cut at that length. The palette
 * tests apply operations to a list that has changed since they were asked for, so they show how
 * palettes are found by id and colours by what was seen, and that an operation whose target is
 * gone does nothing.
 */
#include "palette/storeops.h"

#include <gtest/gtest.h>

namespace {

using palette::Colour;
using palette::Palette;
using tonegrid::TColorRGB;
namespace ops = palette::ops;

constexpr TColorRGB Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Grey{128, 128, 128};

// Takes the history by value, so each check starts from its own list, and applies the operations
// from left to right.
std::vector<TColorRGB> Applied(std::vector<TColorRGB> history,
                               std::initializer_list<ops::Operation> operations, std::size_t length = 100)
{
    for (const auto& operation : operations) ops::Apply(operation, history, length);
    return history;
}

TEST(StoreOps, HistoryKeepsTheMostRecentFirstOnceEach)
{
    EXPECT_EQ(Applied({}, {ops::Settle{Red}, ops::Settle{Green}, ops::Settle{Blue}}),
              (std::vector{Blue, Green, Red}));
    // One already there moves to the front, and is there once.
    EXPECT_EQ(Applied({Blue, Green, Red}, {ops::Settle{Red}}), (std::vector{Red, Blue, Green}));
    // Settling the colour that is already at the front changes nothing.
    EXPECT_EQ(Applied({Blue, Green, Red}, {ops::Settle{Blue}}), (std::vector{Blue, Green, Red}));
    // Grey is not in the list, so forgetting it has no effect.
    EXPECT_EQ(Applied({Blue, Green, Red}, {ops::Forget{Green}, ops::Forget{Grey}}), (std::vector{Blue, Red}));
    EXPECT_EQ(Applied({Blue, Green, Red}, {ops::ClearHistory{}, ops::Settle{Grey}}), (std::vector{Grey}));
    // The palette operations leave the history alone.
    EXPECT_EQ(Applied({Red}, {ops::DeletePalette{"x"}}), (std::vector{Red}));
}

TEST(StoreOps, HistoryIsCutAtItsLengthDroppingTheOldest)
{
    std::vector<TColorRGB> history;
    // Settles 0 to 149 into 100 places: 149 ends up first, and 0 to 49 have dropped off the end,
    // leaving 50 as the oldest.
    for (int i = 0; i < 150; ++i) ops::Apply(ops::Settle{{static_cast<std::uint8_t>(i), 0, 0}}, history, 100);
    ASSERT_EQ(history.size(), 100u);
    EXPECT_EQ(history.front(), (TColorRGB{149, 0, 0}));
    EXPECT_EQ(history.back(), (TColorRGB{50, 0, 0}));
    // Settling one that is there does not push the last one out.
    ops::Apply(ops::Settle{{70, 0, 0}}, history, 100);
    EXPECT_EQ(history.size(), 100u);
    // 70 was already among the 100, so it moved to the front without the list growing, and 50 kept
    // its place.
    EXPECT_EQ(history.back(), (TColorRGB{50, 0, 0}));
}

const Colour A{"a", Red}, B{"b", Green}, C{"c", Blue}, D{"d", Grey};

// Reduces a palette to its colour names to keep the expected lists short; at() throws if the
// palette is missing.
std::vector<std::string> Names(const std::vector<Palette>& palettes, std::size_t which = 0)
{
    std::vector<std::string> names;
    for (const Colour& colour : palettes.at(which).colours) names.push_back(colour.name);
    return names;
}

struct ColourCase {
    const char* name;
    // Carries the index and the colour as they were when it was asked for, which may no longer
    // agree with the list it is applied to.
    ops::Operation operation;
    std::vector<std::string> expected;  // the names of palette "p" after it
};
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }


// Palette "p" holds a, b, c as the operation was asked for; the cases apply
// it to "p" as another window left it: d inserted at the front.
class StoreOpsColours : public testing::TestWithParam<ColourCase> {};

// With d in front, an old index can point at the wrong colour. Renaming b at index 1 finds a
// there, so b is looked up and renamed at 2. A move's target is used as given, after the colour is
// taken out: a moved to 2 leaves d, b, c and then gives d, b, a, c.
TEST_P(StoreOpsColours, FollowTheColourSeenWhenAnotherWindowMovedIt)
{
    std::vector<Palette> palettes{{"p", "P", {D, A, B, C}}, {"q", "Q", {A}}};
    ops::Apply(GetParam().operation, palettes);
    EXPECT_EQ(Names(palettes), GetParam().expected);
    // Palette "q" also holds a, so this shows that a colour is looked up only in the palette the
    // operation names.
    EXPECT_EQ(Names(palettes, 1), std::vector<std::string>{"a"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreOpsColours,
    testing::Values(
        ColourCase{"rename_b", ops::RenameColour{"p", 1, B, "bee"}, {"d", "a", "bee", "c"}},
        ColourCase{"remove_a", ops::RemoveColour{"p", 0, A}, {"d", "b", "c"}},
        ColourCase{"remove_c_at_its_index", ops::RemoveColour{"p", 3, C}, {"d", "a", "b"}},
        ColourCase{"move_c_to_front", ops::MoveColour{"p", 2, C, 0}, {"c", "d", "a", "b"}},
        ColourCase{"move_a_to_2", ops::MoveColour{"p", 0, A, 2}, {"d", "b", "a", "c"}},
        ColourCase{"move_to_past_the_end_goes_last", ops::MoveColour{"p", 0, D, 9}, {"a", "b", "c", "d"}},
        // Gone, out of range or another palette: nothing happens.
        ColourCase{"rename_gone", ops::RenameColour{"p", 0, Colour{"e", Red}, "x"}, {"d", "a", "b", "c"}},
        ColourCase{"remove_out_of_range", ops::RemoveColour{"p", 99, Colour{"e", Red}}, {"d", "a", "b", "c"}},
        ColourCase{"move_gone", ops::MoveColour{"p", 5, Colour{"e", Red}, 0}, {"d", "a", "b", "c"}},
        ColourCase{"rename_deleted_palette", ops::RenameColour{"z", 0, A, "x"}, {"d", "a", "b", "c"}},
        ColourCase{"insert_at_1", ops::InsertColour{"p", 1, Colour{"e", Red}}, {"d", "e", "a", "b", "c"}},
        ColourCase{
            "insert_past_the_end", ops::InsertColour{"p", 99, Colour{"e", Red}}, {"d", "a", "b", "c", "e"}},
        ColourCase{"insert_into_deleted_palette", ops::InsertColour{"z", 0, A}, {"d", "a", "b", "c"}}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST(StoreOps, PalettesByIdSurviveRenameAndDelete)
{
    std::vector<Palette> palettes;
    // The list is empty, so an index of 99 simply means last.
    ops::Apply(ops::InsertPalette{{"p", "P", {A}}, 99}, palettes);
    // Inserted at 0, "q" goes in front of "p", which fixes the order the checks below rely on.
    ops::Apply(ops::InsertPalette{{"q", "Q", {}}, 0}, palettes);
    ops::Apply(ops::RenamePalette{"p", "Renamed"}, palettes);
    ops::Apply(ops::InsertColour{"p", 99, B}, palettes);
    ASSERT_EQ(palettes.size(), 2u);
    EXPECT_EQ(palettes[0].id, "q");
    EXPECT_EQ(palettes[1], (Palette{"p", "Renamed", {A, B}}));
    // An undone delete puts the palette back where it was, once.
    const Palette deleted = palettes[0];
    ops::Apply(ops::DeletePalette{"q"}, palettes);
    // A second delete finds no such id and does nothing, as when two windows delete the same
    // palette.
    ops::Apply(ops::DeletePalette{"q"}, palettes);
    ASSERT_EQ(palettes.size(), 1u);
    ops::Apply(ops::InsertPalette{deleted, 0}, palettes);
    // The id is already in the list, so the second insert adds no duplicate.
    ops::Apply(ops::InsertPalette{deleted, 0}, palettes);
    ASSERT_EQ(palettes.size(), 2u);
    EXPECT_EQ(palettes[0], deleted);
    // No palette has this id; both names must stay as they are.
    ops::Apply(ops::RenamePalette{"gone", "x"}, palettes);
    EXPECT_EQ(palettes[0].name, "Q");
    EXPECT_EQ(palettes[1].name, "Renamed");
}

}  // namespace
