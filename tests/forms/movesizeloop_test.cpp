// The keyboard size loop's choice of edges and the sizing it does: the
// first arrow picks the edge it points at, an arrow across adds a corner,
// an arrow along a picked edge sizes; sizing never goes below the minimum.
#include <gtest/gtest.h>
#include "forms/movesizeloop.h"

namespace {

using L = TMoveSizeLoop;

TEST(MoveSizeLoopTest, ArrowsPickEdgesThenSize)
{
    struct Row {
        int Edges;
        int Key;
        int ExpectedEdges;
        bool Picked;
    };
    const Row rows[] = {
        {L::NoEdge, Qt::Key_Left, L::Left, true},
        {L::NoEdge, Qt::Key_Down, L::Bottom, true},
        {L::Left, Qt::Key_Up, L::Left | L::Top, true},
        {L::Left, Qt::Key_Right, L::Left, false},  // sizes the left edge
        {L::Left | L::Top, Qt::Key_Down, L::Left | L::Top, false},
        {L::Right, Qt::Key_A, L::Right, false},
    };
    for (const Row& r : rows) {
        bool picked = !r.Picked;
        EXPECT_EQ(L::EdgesAfterKey(r.Edges, r.Key, &picked), r.ExpectedEdges) << r.Edges << " " << r.Key;
        EXPECT_EQ(picked, r.Picked) << r.Edges << " " << r.Key;
    }
}

TEST(MoveSizeLoopTest, ApplyMovesOrSizesTheEdgesWithinTheMinimum)
{
    const QRect r(10, 20, 200, 100);
    const QSize least(112, 27);
    EXPECT_EQ(L::Apply(r, true, L::NoEdge, {8, -8}, least), QRect(18, 12, 200, 100));
    EXPECT_EQ(L::Apply(r, false, L::Right, {24, 5}, least), QRect(10, 20, 224, 100))
        << "only the picked edge";
    EXPECT_EQ(L::Apply(r, false, L::Left | L::Top, {-8, -8}, least), QRect(2, 12, 208, 108));
    EXPECT_EQ(L::Apply(r, false, L::Right, {-500, 0}, least), QRect(10, 20, 112, 100))
        << "the smallest width";
    EXPECT_EQ(L::Apply(r, false, L::Left, {500, 0}, least), QRect(98, 20, 112, 100))
        << "the right edge stays";
    EXPECT_EQ(L::Apply(r, false, L::Top, {0, 500}, least), QRect(10, 93, 200, 27));
}

}  // namespace
