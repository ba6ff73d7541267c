/*
 * Checks the hash map CMap through its integer, text and handle versions: how many buckets it
 * uses, when the bucket array exists, and how keys are hashed, chained and compared. Reserve fixes
 * the bucket count while the map is empty; the first Add creates the array, and removing the last
 * item releases it. Several tests choose keys by their remainder modulo the bucket count to force
 * them into one chain. Misuse such as a duplicate or missing key has to fail a check, which
 * CReportCapture records, and leave the held items as they were.
 */
#include "sash/core/Map.h"

#include "sash/core/THandleMap.h"
#include "sash/core/TIntPtrMap.h"
#include "sash/core/TStrPtrMap.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(MapTest, BucketCountsFollowTheReservation)
{
    // Reserve divides the size by 4 and takes the first listed prime that is not smaller. 31 / 4 =
    // 7 gives 7, while 32 / 4 = 8 already needs 17, and 1000 / 4 = 250 gives 257.
    const struct
    {
        const char* pszName;
        int nReserve;   // -1: never reserved
        int nBuckets;
    } aCases[] = {
        {"never reserved", -1, 3},
        {"reserved for 0", 0, 7},
        {"reserved for 4", 4, 7},
        {"reserved for 31 (31 / 4 = 7)", 31, 7},
        {"reserved for 32 (32 / 4 = 8)", 32, 17},
        {"reserved for 100", 100, 31},
        {"reserved for 1000", 1000, 257},
        {"reserved for 10000", 10000, 4093},
        {"reserved for the most", 65537 * 4, 65537},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        TIntPtrMap<int> oMap;
        if (c.nReserve >= 0)
            oMap.Reserve(c.nReserve);
        EXPECT_EQ(oMap.Buckets(), c.nBuckets);
        // A null object is a legal value; only the keys have to differ.
        for (int i = 0; i < 200; ++i)
            oMap.Add(i, nullptr);
        EXPECT_EQ(oMap.Buckets(), c.nBuckets) << "items never change the bucket count";
        EXPECT_EQ(oMap.Count(), 200);
    }
}

TEST(MapTest, ReserveIsOnlyForAnEmptyMapOfPlannedSize)
{
    SKIP_WITHOUT_CHECKS();
    TIntPtrMap<int> oMap;
    CReportCapture oCapture;
    // 65538 * 4 / 4 = 65538, one more than the largest prime.
    oMap.Reserve(65538 * 4);
    EXPECT_TRUE(oCapture.Failed("nMinSize / 4 <= s_aPrimes[s_nPrimes - 1]"));
    oMap.Add(1, nullptr);
    oMap.Reserve(100);
    EXPECT_TRUE(oCapture.Failed("m_pMap == nullptr"));
    // The oversized request still settled on the largest prime, and Reserve(100) on a filled map
    // changed nothing.
    EXPECT_EQ(oMap.Buckets(), 65537);
    oMap.RemoveAll();
}

TEST(MapTest, TheBucketArrayLivesOnlyWhileTheMapHoldsItems)
{
    int nObject = 0;
    TIntPtrMap<int> oMap;
    EXPECT_FALSE(oMap.HasBuckets());
    // Find has to cope with a map that has no bucket array yet.
    EXPECT_EQ(oMap.Find(1), nullptr);
    oMap.Add(1, &nObject);
    oMap.Add(2, &nObject);
    EXPECT_TRUE(oMap.HasBuckets());
    oMap.Remove(1);
    EXPECT_TRUE(oMap.HasBuckets());
    oMap.Remove(2);
    EXPECT_FALSE(oMap.HasBuckets()) << "removing the last item releases the buckets";
    EXPECT_EQ(oMap.Count(), 0);
    // A map that has been emptied can be used again: the next Add creates the array anew.
    oMap.Add(3, &nObject);
    EXPECT_TRUE(oMap.HasBuckets());
    EXPECT_EQ(oMap.Find(3), &nObject);
    oMap.RemoveAll();
    EXPECT_FALSE(oMap.HasBuckets());
    EXPECT_EQ(oMap.Find(3), nullptr);
}

TEST(MapTest, DuplicateAddIsRefusedAndKeepsTheFirst)
{
    SKIP_WITHOUT_CHECKS();
    int nFirst = 1;
    int nSecond = 2;
    TStrPtrMap<int> oMap;
    EXPECT_TRUE(oMap.Add("key", &nFirst));
    CReportCapture oCapture;
    // Add reports the refusal by returning false as well as by the failed check, and the first
    // object stays under the key.
    EXPECT_FALSE(oMap.Add("key", &nSecond));
    EXPECT_TRUE(oCapture.Failed("pHeld == nullptr"));
    EXPECT_EQ(oMap.Count(), 1);
    EXPECT_EQ(oMap.Find("key"), &nFirst);
}

TEST(MapTest, RemoveOfAMissingKeyIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    TIntPtrMap<int> oMap;
    CReportCapture oCapture;
    oMap.Remove(5);
    EXPECT_TRUE(oCapture.Failed("pFound != nullptr"));
    oMap.Add(1, nullptr);
    // Without this, the report from the first removal would satisfy the next check.
    oCapture.Clear();
    // 4 % 3 = 1 % 3 = 1, so the search meets the item with key 1 and must reject it by its key,
    // not by its bucket.
    oMap.Remove(4);   // the same bucket as 1 among 3 buckets
    EXPECT_TRUE(oCapture.Failed("pFound != nullptr"));
    EXPECT_EQ(oMap.Count(), 1);
}

TEST(MapTest, ItemsSharingABucketAreChainedAndUnlinked)
{
    int aObjects[4] = {};
    TIntPtrMap<int> oMap;   // 3 buckets: 0, 3, 6 and 9 all fall in bucket 0
    // New items go to the front, so the chain reads 9, 6, 3, 0. Removing 3 must join 6 to 0, and
    // removing 9 must make 6 the bucket's first item.
    const int anKeys[] = {0, 3, 6, 9};
    for (int i = 0; i < 4; ++i)
        oMap.Add(anKeys[i], &aObjects[i]);
    oMap.Remove(3);   // from the middle of the chain
    EXPECT_EQ(oMap.Find(3), nullptr);
    EXPECT_EQ(oMap.Find(0), &aObjects[0]);
    EXPECT_EQ(oMap.Find(6), &aObjects[2]);
    EXPECT_EQ(oMap.Find(9), &aObjects[3]);
    oMap.Remove(9);   // the front of the chain
    EXPECT_EQ(oMap.Find(6), &aObjects[2]);
    EXPECT_EQ(oMap.Count(), 2);
}

TEST(MapTest, NegativeIntegerKeysHashAsUnsigned)
{
    int nObject = 0;
    TIntPtrMap<int> oMap;
    oMap.Add(-1, &nObject);   // 0xFFFFFFFF % 3 = 0, not -1 % 3
    // As unsigned this is 2147483648, and 2147483648 % 3 = 2. A signed remainder would be -2, an
    // index before the array.
    oMap.Add(INT32_MIN, &nObject);
    EXPECT_EQ(oMap.Find(-1), &nObject);
    EXPECT_EQ(oMap.Find(INT32_MIN), &nObject);
    EXPECT_EQ(oMap.Find(1), nullptr);
}

TEST(MapTest, TextHashMultipliesBySeventeenAndOrsSignedCharacters)
{
    // The hash starts at 0; for each character it is multiplied by 17, then ORed with the
    // character widened with its sign. The OR lets different texts share a hash: "ab" and "ac"
    // both give 0x673, so a map must also compare the texts. Literals such as "\xA3" "a" are split
    // because the letter would otherwise be read as part of the hex escape.
    const struct
    {
        const char* pszText;
        uint32_t nHash;
    } aCases[] = {
        {"", 0},
        {"a", 97},
        // "ab": 97 * 17 = 1649 = 0x671; 0x671 | 'b' (0x62) = 0x673
        {"ab", 0x673},
        {"Rovers", 117593215u},
        // "\xA3" (the pound sign) is -93 as a signed character: 0xFFFFFFA3
        {"\xA3", 0xFFFFFFA3u},
        // "a\xA3": 0x671 | 0xFFFFFFA3 = 0xFFFFFFF3
        {"a\xA3", 0xFFFFFFF3u},
        // "\xA3" "a": -93 * 17 = -1581 = 0xFFFFF9D3; | 0x61 = 0xFFFFF9F3
        {"\xA3"
         "a",
         0xFFFFF9F3u},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(HashText(c.pszText), c.nHash);
    }
}

TEST(MapTest, TextKeysAreCopiedAndComparedExactly)
{
    int nUpper = 1;
    int nLower = 2;
    int nPound = 3;
    TStrPtrMap<int> oMap;
    oMap.Reserve(100);
    char szKey[] = "Name";
    oMap.Add(szKey, &nUpper);
    szKey[0] = 'n';   // the map holds its own copy of the key
    oMap.Add(szKey, &nLower);
    oMap.Add("\xA3"
             "5",
             &nPound);
    EXPECT_EQ(oMap.Find("Name"), &nUpper);
    EXPECT_EQ(oMap.Find("name"), &nLower);
    EXPECT_EQ(oMap.Find("\xA3"
                        "5"),
              &nPound);
    // Case counts: "Name" and "name" are separate keys, and "NAME" matches neither.
    EXPECT_EQ(oMap.Find("NAME"), nullptr);
    EXPECT_EQ(oMap.Find(""), nullptr);
    oMap.Remove("Name");
    EXPECT_EQ(oMap.Find("Name"), nullptr);
    EXPECT_EQ(oMap.Find("name"), &nLower);
    EXPECT_EQ(oMap.Buckets(), 31);
}

TEST(MapTest, ManyTextKeysInThreeBuckets)
{
    TStrPtrMap<int> oMap;
    int aObjects[500] = {};
    // With 500 keys in 3 buckets, at least one chain holds 167 items or more. Each key is a
    // temporary string that dies after the call, so the later lookups work only if the map kept a
    // copy.
    for (int i = 0; i < 500; ++i)
        EXPECT_TRUE(oMap.Add(("key" + std::to_string(i)).c_str(), &aObjects[i]));
    for (int i = 0; i < 500; i += 7)
        EXPECT_EQ(oMap.Find(("key" + std::to_string(i)).c_str()), &aObjects[i]);
    for (int i = 0; i < 500; ++i)
        oMap.Remove(("key" + std::to_string(i)).c_str());
    EXPECT_FALSE(oMap.HasBuckets());
}

TEST(MapTest, HandleMapRefusesTheNullHandle)
{
    SKIP_WITHOUT_CHECKS();
    int nWidget = 0;
    int nObject = 0;
    THandleMap<int> oMap;
    oMap.Reserve(100);
    EXPECT_EQ(oMap.Buckets(), 31);
    // The address of nWidget serves as the handle.
    EXPECT_TRUE(oMap.Add(&nWidget, &nObject));
    EXPECT_EQ(oMap.Find(&nWidget), &nObject);
    CReportCapture oCapture;
    EXPECT_FALSE(oMap.Add(nullptr, &nObject));
    EXPECT_TRUE(oCapture.Failed("hKey != nullptr"));
    EXPECT_EQ(oMap.Count(), 1);
}

// A map whose owner forgets to empty it: the destructor reports it (and still
// frees the items, so nothing leaks).
class CLooseMap : public CMap
{
};

class CKeyItem : public CMapItem
{
public:
    explicit CKeyItem(uint32_t nKey) : m_nKey(nKey) {}
    // The key is its own hash, so a test can pick the bucket directly.
    uint32_t Hash() const override { return m_nKey; }
    bool operator==(const CMapItem& rOther) const override
    {
        // The cast is unchecked: a map searched with a CKeyItem must hold nothing but CKeyItem
        // objects.
        return m_nKey == static_cast<const CKeyItem&>(rOther).m_nKey;
    }
    uint32_t m_nKey;
};

TEST(MapTest, DestroyingAMapThatHoldsItemsIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    {
        // The inner block destroys the map while oCapture is still alive, so the destructor's
        // report is caught.
        CLooseMap oMap;
        oMap.Add(new CKeyItem(1));
        oMap.Add(new CKeyItem(2));
        EXPECT_NE(oMap.Find(CKeyItem(2)), nullptr);
    }
    EXPECT_TRUE(oCapture.Failed("(m_iCount == 0) && (m_pMap == nullptr)"));
}
}   // namespace
