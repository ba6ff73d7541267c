/*
 * Checks how CList keeps its order, head, tail and count through every kind of insert and remove,
 * and that it owns its nodes. Each ListTest case starts from the list 1, 2, 3, changes it, then
 * compares the walked values with the expected ones. Positions and removals are given as stack
 * nodes that match by value. After the body, TearDown empties the list and needs the live-node
 * count back at zero, so a leaked node fails whichever test lost it. The last test covers
 * TPtrList, which finds entries by pointer and leaves the pointed-to objects alone.
 */
#include "sash/core/List.h"

#include "sash/core/TPtrList.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A node that compares by value and counts the live nodes, so a test can see
// which node a list found and that the list deleted what it owned.
class CIntNode : public CListNode
{
public:
    explicit CIntNode(int n) : m_n(n) { ++s_nLive; }
    ~CIntNode() override { --s_nLive; }
    // The cast is unchecked, so a list under test may hold CIntNode objects only.
    bool operator==(const CListNode& rOther) const override { return m_n == static_cast<const CIntNode&>(rOther).m_n; }

    int m_n;
    // Stack probes count here as well as list-owned nodes, so a number expected inside a test body
    // must include them.
    static int s_nLive;
};
int CIntNode::s_nLive = 0;

// Walks the Next links from the head and ignores Count and Tail, so those two can be tested
// against it independently.
std::vector<int> Values(const CList& rList)
{
    std::vector<int> v;
    for (const CListNode* p = rList.Head(); p != nullptr; p = p->Next())
        v.push_back(static_cast<const CIntNode*>(p)->m_n);
    return v;
}

// -1 stands for an empty list.
int TailValue(const CList& rList)
{
    return rList.Tail() ? static_cast<const CIntNode*>(rList.Tail())->m_n : -1;
}

class ListTest : public testing::Test
{
protected:
    // The list 1, 2, 3 built at the tail.
    void SetUp() override
    {
        for (int n = 1; n <= 3; ++n)
            m_oList.AddTail(new CIntNode(n));
    }
    void TearDown() override
    {
        // The fixture's list is still alive here, so it must be emptied before the count is read.
        // Probes and local lists of the test body are already destroyed.
        m_oList.RemoveAll();
        EXPECT_EQ(CIntNode::s_nLive, 0) << "the list deletes every node it holds";
    }

    CList m_oList;
};

TEST_F(ListTest, AddHeadAndTailKeepHeadTailAndCount)
{
    EXPECT_EQ(Values(m_oList), (std::vector<int>{1, 2, 3}));
    m_oList.AddHead(new CIntNode(0));
    m_oList.AddTail(new CIntNode(4));
    EXPECT_EQ(Values(m_oList), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(TailValue(m_oList), 4);
    EXPECT_EQ(m_oList.Count(), 5);

    CList oEmpty;
    oEmpty.AddHead(new CIntNode(9));
    EXPECT_EQ(oEmpty.Head(), oEmpty.Tail());
    EXPECT_EQ(oEmpty.Count(), 1);
}

TEST_F(ListTest, InsertBeforeFindsThePositionByEquality)
{
    const CIntNode oThree(3);   // equal to the list's node, not the same object
    m_oList.InsertBefore(&oThree, new CIntNode(25));
    // No position means the front: 1, 2, 25, 3 becomes 0, 1, 2, 25, 3. The next insert goes before
    // the head itself, so the head has to move again.
    m_oList.InsertBefore(nullptr, new CIntNode(0));
    const CIntNode oHead(0);
    m_oList.InsertBefore(&oHead, new CIntNode(-1));
    EXPECT_EQ(Values(m_oList), (std::vector<int>{-1, 0, 1, 2, 25, 3}));
    EXPECT_EQ(TailValue(m_oList), 3);
    EXPECT_EQ(m_oList.Count(), 6);
}

TEST_F(ListTest, InsertBeforeAMissingPositionIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    const CIntNode oMissing(7);
    CReportCapture oCapture;
    m_oList.InsertBefore(&oMissing, new CIntNode(8));
    EXPECT_TRUE(oCapture.Failed("pFound != nullptr"));
    EXPECT_EQ(Values(m_oList), (std::vector<int>{1, 2, 3}));
    // Three nodes in the list plus oMissing on the stack make 4; a leaked node 8 would make it 5.
    EXPECT_EQ(CIntNode::s_nLive, 4) << "the refused node was deleted";

    CList oEmpty;
    oEmpty.InsertBefore(&oMissing, new CIntNode(8));
    EXPECT_EQ(oEmpty.Count(), 0);
}

TEST_F(ListTest, InsertAfterTakesOnlyNoPositionOrTheTail)
{
    SKIP_WITHOUT_CHECKS();
    const CIntNode oTail(3);
    m_oList.InsertAfter(&oTail, new CIntNode(4));
    EXPECT_EQ(TailValue(m_oList), 4);
    m_oList.AddTail(new CIntNode(5));   // goes after the new tail
    // As with InsertBefore, no position puts the node at the front, not at the tail.
    m_oList.InsertAfter(nullptr, new CIntNode(0));
    EXPECT_EQ(Values(m_oList), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    const CIntNode oMiddle(2);
    CReportCapture oCapture;
    // 2 is in the list but is not its tail, so the insert is refused and the count stays at 6.
    m_oList.InsertAfter(&oMiddle, new CIntNode(9));
    EXPECT_TRUE(oCapture.Failed("(m_pTail != nullptr) && (*m_pTail == *pPos)"));
    EXPECT_EQ(m_oList.Count(), 6);

    CList oEmpty;
    oEmpty.InsertAfter(nullptr, new CIntNode(1));
    EXPECT_EQ(oEmpty.Head(), oEmpty.Tail());
}

TEST_F(ListTest, RemoveFixesHeadAndTail)
{
    const struct
    {
        const char* pszName;
        std::vector<int> vRemove;
        std::vector<int> vLeft;
        int nTail;
    } aCases[] = {
        {"head", {1}, {2, 3}, 3},   {"middle", {2}, {1, 3}, 3},
        {"tail", {3}, {1, 2}, 2},   {"tail then the new tail", {3, 2}, {1}, 1},
        {"all", {2, 1, 3}, {}, -1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Each case needs a fresh list, since the removals use it up; the fixture's own list plays
        // no part here.
        CList oList;
        for (int n = 1; n <= 3; ++n)
            oList.AddTail(new CIntNode(n));
        // The temporary only serves as a value to match and is gone after the call. The order
        // matters: in {3, 2} the second removal hits a tail that the first one set.
        for (int n : c.vRemove)
            oList.Remove(CIntNode(n));
        EXPECT_EQ(Values(oList), c.vLeft);
        EXPECT_EQ(TailValue(oList), c.nTail);
        EXPECT_EQ(oList.Count(), static_cast<int>(c.vLeft.size()));
        if (c.vLeft.empty())
        {
            EXPECT_EQ(oList.Head(), nullptr);
        }
        oList.AddTail(new CIntNode(9));   // the tail link must be sound
        EXPECT_EQ(TailValue(oList), 9);
        // Values starts at the head, so 9 shows up only if the new node is really linked to the
        // rest. TailValue alone would not show that.
        EXPECT_EQ(Values(oList).back(), 9);
    }
}

TEST_F(ListTest, RemoveOfAMissingNodeIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    m_oList.Remove(CIntNode(7));
    EXPECT_TRUE(oCapture.Failed("pCur != nullptr"));
    EXPECT_EQ(m_oList.Count(), 3);
}

TEST(PtrListTest, AddPutsTheNewestFirst)
{
    SKIP_WITHOUT_CHECKS();
    int p = 1;
    int q = 2;
    TPtrList<int> oList;
    oList.Add(&p);
    oList.Add(&q);
    // This has to be an ASSERT, because the lines below follow First() and Next() without a null
    // test.
    ASSERT_EQ(oList.Count(), 2);
    EXPECT_EQ(oList.First()->Ptr(), &q);
    EXPECT_EQ(oList.First()->Next()->Ptr(), &p);
    EXPECT_TRUE(oList.Contains(&p));
    oList.Remove(&q);
    EXPECT_EQ(oList.First()->Ptr(), &p);
    EXPECT_FALSE(oList.Contains(&q));
    EXPECT_EQ(p, 1) << "the pointed-to objects are not the list's";
    CReportCapture oCapture;
    // &q was removed above, so a second removal finds no entry and fails the check.
    oList.Remove(&q);
    EXPECT_TRUE(oCapture.Failed("pCur != nullptr"));
}
}   // namespace
