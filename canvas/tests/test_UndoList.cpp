/*
 * Checks the doubly linked list of undo paths: new levels join at the tail, the oldest leaves at
 * the head once the limit is reached, and dropping takes the newest. The tests also walk the links
 * to see that both ends, both directions and the count still agree.
 */
#include "canvas/UndoList.h"

#include <gtest/gtest.h>

using tavx::llUndoList;

namespace {

// Walks the links both ways and checks they agree with ListCount.
void expectConsistent(const llUndoList& list)
{
    int forward = 0;
    const tavx::llUndo* last = nullptr;
    for (auto* n = list.UndoHead; n; n = n->NextUndo) {
        // For the head, last is still null, so this also checks that nothing comes before it.
        EXPECT_EQ(n->PrevUndo, last);
        last = n;
        ++forward;
    }
    EXPECT_EQ(last, list.UndoTail);
    EXPECT_EQ(forward, list.ListCount());
}

} // namespace

TEST(UndoListTest, GrowsToTheLimitThenForgetsTheOldest)
{
    llUndoList list;
    list.setUndoLimit(3);
    for (const char* v : {"a", "b", "c", "d", "e"})
        list.AddLevel(QString::fromLatin1(v));
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.UndoHead->UndoPath(), "c");
    EXPECT_EQ(list.TailValue(), "e");
    expectConsistent(list);

    // Lowering the limit does not shorten the list; it keeps its length.
    list.setUndoLimit(2);
    list.AddLevel("f");
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.UndoHead->UndoPath(), "d");
    expectConsistent(list);
}

TEST(UndoListTest, DropNeverRemovesTheLastLevel)
{
    llUndoList list;
    list.DropLevel();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.TailValue(), "");
    list.AddLevel("a");
    list.AddLevel("b");
    list.DropLevel();
    // Only "a" is left by now, so the second drop changes nothing.
    list.DropLevel();
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.TailValue(), "a");
    expectConsistent(list);
    list.ClearList();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.UndoHead, nullptr);
    EXPECT_EQ(list.UndoTail, nullptr);
}

TEST(UndoListTest, LimitsBelowTwoWorkAsTwo)
{
    for (int limit : {1, 0, -4}) {
        llUndoList list;
        list.setUndoLimit(limit);
        for (const char* v : {"a", "b", "c"})
            list.AddLevel(QString::fromLatin1(v));
        // The limit reads back as it was set, though the list works with two.
        EXPECT_EQ(list.UndoLimit(), limit);
        EXPECT_EQ(list.ListCount(), 2) << limit;
        EXPECT_EQ(list.UndoHead->UndoPath(), "b");
        expectConsistent(list);
    }
}
