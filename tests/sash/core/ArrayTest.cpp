/*
 * Exercises the growable arrays: the typed TArray, the untyped CArray built from an item size in
 * bytes, and TPtrArray, which holds pointers to heap objects. Cases mostly fill an array, change
 * it and compare the whole content through Values, along with size and allocated size. Bad indexes
 * and null pointers are passed while a CReportCapture is alive to collect the failed checks. The
 * pointer cases share the counter s_nLive, so each has to bring it back to zero before it ends.
 */
#include "sash/core/Array.h"

#include "sash/core/TArray.h"
#include "sash/core/TPtrArray.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::vector<int> Values(const TArray<int>& v)
{
    return std::vector<int>(v.begin(), v.end());
}

TEST(ArrayTest, GrowthIsToTheNextMultipleOfFour)
{
    const struct
    {
        int nItems;
        int nAllocSize;
    } aCases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}, {13, 16}};
    // No items means no block at all; four fill the first step exactly, and the fifth takes the
    // block to 8.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(std::to_string(c.nItems) + " items");
        TArray<int> v;
        for (int i = 0; i < c.nItems; ++i)
            EXPECT_EQ(v.Add(i * 10), i);
        EXPECT_EQ(v.Size(), c.nItems);
        EXPECT_EQ(v.AllocSize(), c.nAllocSize);
        for (int i = 0; i < c.nItems; ++i)
            EXPECT_EQ(v[i], i * 10);
    }
}

TEST(ArrayTest, ReserveRoundsUpAndNeverShrinks)
{
    CArray v(3);
    // Capacity counts items, not bytes: 5 rounds up to 8, 2 leaves the 8 alone, 9 goes on to 12.
    v.Reserve(5);
    EXPECT_EQ(v.AllocSize(), 8);
    v.Reserve(2);
    EXPECT_EQ(v.AllocSize(), 8);
    v.Reserve(9);
    EXPECT_EQ(v.AllocSize(), 12);
    EXPECT_EQ(v.Size(), 0);
}

TEST(ArrayTest, ItemsAreCopiedByteForByte)
{
    struct Item
    {
        char szName[5];
        int nValue;
    };
    CArray v(sizeof(Item));
    Item oItem = {"ab", 7};
    EXPECT_EQ(v.Add(&oItem), 0);
    oItem.nValue = 8;   // the array holds its own copy
    const Item* pStored = static_cast<const Item*>(v.At(0));
    EXPECT_STREQ(pStored->szName, "ab");
    EXPECT_EQ(pStored->nValue, 7);
    v.Set(0, &oItem);
    EXPECT_EQ(static_cast<const Item*>(v.At(0))->nValue, 8);
}

TEST(ArrayTest, InsertAtTheSizeAppendsAndInsideShifts)
{
    TArray<int> v;
    v.Add(1);
    v.Add(3);
    // From {1, 3} the steps give {1, 3, 4}, {1, 2, 3, 4} and {0, 1, 2, 3, 4}.
    v.Insert(v.Size(), 4);
    v.Insert(1, 2);
    v.Insert(0, 0);
    EXPECT_EQ(Values(v), (std::vector<int>{0, 1, 2, 3, 4}));
    // Delete returns the number of items left, not the item or its index.
    EXPECT_EQ(v.Delete(0), 4);
    EXPECT_EQ(v.Delete(3), 3);
    EXPECT_EQ(v.Delete(1), 2);
    EXPECT_EQ(Values(v), (std::vector<int>{1, 3}));
    EXPECT_EQ(v.Find(3), 1);
    EXPECT_EQ(v.Find(2), -1);
}

TEST(ArrayTest, OutOfRangeIndexesAreChecks)
{
    SKIP_WITHOUT_CHECKS();
    TArray<int> v;
    v.Add(1);
    v.Add(2);
    CReportCapture oCapture;
    // Insert accepts the size itself as an index, so the first one refused is 3; Set already
    // refuses 2.
    v.Insert(v.Size() + 1, 9);
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i <= m_nSize)"));
    oCapture.Clear();
    v.Insert(-1, 9);
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i <= m_nSize)"));
    oCapture.Clear();
    v.Set(v.Size(), 9);
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i < m_nSize)"));
    oCapture.Clear();
    // A refused Delete returns the unchanged size.
    EXPECT_EQ(v.Delete(2), 2);
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i < m_nSize)"));
    oCapture.Clear();
    EXPECT_EQ(v.At(2), nullptr);
    EXPECT_EQ(v.At(-1), nullptr);
    EXPECT_EQ(oCapture.Count(), 2);
    EXPECT_EQ(Values(v), (std::vector<int>{1, 2}));
}

// A regression: adding an item that lives in the array itself while the block
// has to grow must copy it before the block moves.
TEST(ArrayTest, AddOfItsOwnItemSurvivesGrowth)
{
    TArray<int> v;
    for (int i = 0; i < 4; ++i)
        v.Add(i + 100);
    ASSERT_EQ(v.AllocSize(), 4);
    // The block is full, so this Add must grow it while its argument still refers into the old
    // one. The Insert below has room, but shifts the very item it was given.
    v.Add(v[0]);
    v.Insert(0, v[4]);
    v.Set(1, v[0]);
    EXPECT_EQ(Values(v), (std::vector<int>{100, 100, 101, 102, 103, 100}));
}

TEST(ArrayTest, DeleteAllReleasesTheBlock)
{
    TArray<int> v;
    v.Add(1);
    v.DeleteAll();
    EXPECT_EQ(v.Size(), 0);
    EXPECT_EQ(v.AllocSize(), 0);
    EXPECT_EQ(v.Add(5), 0);
    EXPECT_EQ(v.AllocSize(), 4);
}

TEST(ArrayTest, CopyAndSwapCarryTheItems)
{
    TArray<int> v;
    for (int i = 0; i < 6; ++i)
        v.Add(i);
    TArray<int> vCopy(v);
    vCopy[0] = 42;
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Values(vCopy), (std::vector<int>{42, 1, 2, 3, 4, 5}));
    TArray<int> vOther;
    vOther.Add(7);
    vOther.Swap(v);
    EXPECT_EQ(Values(vOther), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(v), (std::vector<int>{7}));
}

// Counts live objects, so a test can see who deleted what.
struct Counted
{
    explicit Counted(int n) : m_n(n) { ++s_nLive; }
    ~Counted() { --s_nLive; }
    int m_n;
    static int s_nLive;
};
int Counted::s_nLive = 0;

// DeleteAt deletes the one object and closes the gap; an index outside the
// array deletes nothing.
TEST(ArrayTest, PointerArrayDeleteAtDeletesThatObjectOnly)
{
    TPtrArray<Counted> v;
    for (int n = 1; n <= 3; ++n)
        v.Add(new Counted(n));
    // DeleteAt also returns the number left; object 2 is gone and object 3 has moved to index 1.
    EXPECT_EQ(v.DeleteAt(1), 2);
    EXPECT_EQ(Counted::s_nLive, 2);
    EXPECT_EQ(v[0]->m_n, 1);
    EXPECT_EQ(v[1]->m_n, 3);
    {
        // Only the results are compared, not the reports, so this case also runs without checks.
        CReportCapture oCapture;
        EXPECT_EQ(v.DeleteAt(2), 2);
        EXPECT_EQ(v.DeleteAt(-1), 2);
    }
    EXPECT_EQ(Counted::s_nLive, 2);
    v.DeleteAll();
    EXPECT_EQ(Counted::s_nLive, 0);
}

TEST(ArrayTest, PointerArrayDeletesObjectsOnlyOnDeleteAll)
{
    TPtrArray<Counted> v;
    Counted* pKept = new Counted(1);
    v.Add(pKept);
    v.Add(new Counted(2));
    v.Add(new Counted(3));
    EXPECT_EQ(Counted::s_nLive, 3);
    EXPECT_EQ(v.Find(pKept), 0);
    v.Delete(0);   // drops the pointer only
    EXPECT_EQ(Counted::s_nLive, 3);
    EXPECT_EQ(v.Find(pKept), -1);
    EXPECT_EQ(v[0]->m_n, 2);
    v.DeleteAll();
    // Objects 2 and 3 are deleted; pKept left the array earlier and belongs to the test.
    EXPECT_EQ(Counted::s_nLive, 1);
    EXPECT_EQ(v.Size(), 0);
    delete pKept;
}

TEST(ArrayTest, PointerArrayRefusesNull)
{
    SKIP_WITHOUT_CHECKS();
    TPtrArray<Counted> v;
    CReportCapture oCapture;
    EXPECT_EQ(v.Add(nullptr), -1);
    v.Insert(0, nullptr);
    EXPECT_TRUE(oCapture.Failed("p != nullptr"));
    // One report from Add and one from Insert.
    EXPECT_EQ(oCapture.Count(), 2);
    EXPECT_EQ(v.Size(), 0);
}
}   // namespace
