/*
 * Checks CStrArray, a growing array that owns separately allocated CString objects. Adding,
 * inserting and copying must each create new strings, and a move must hand them over and leave the
 * source empty. Most comparisons go through Texts, which turns the array into standard strings so
 * that one expectation covers both order and content.
 */
#include "sash/core/StrArray.h"

#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Iterating gives pointers to the entries, not the strings themselves; the text is copied, so the
// result outlives the array.
std::vector<std::string> Texts(const CStrArray& vStrings)
{
    std::vector<std::string> vTexts;
    for (const CString* pString : vStrings)
        vTexts.emplace_back(pString->c_str());
    return vTexts;
}

using Texts_t = std::vector<std::string>;

TEST(StrArrayTest, AddInsertAndDeleteKeepTheOrder)
{
    CStrArray vStrings;
    EXPECT_EQ(vStrings.Add("b"), 0);
    EXPECT_EQ(vStrings.Add("d"), 1);
    vStrings.Insert(0, "a");
    vStrings.Insert(2, "c");
    vStrings.Insert(4, "e");   // at the size: an append
    EXPECT_EQ(Texts(vStrings), (Texts_t{"a", "b", "c", "d", "e"}));
    // Delete returns the number of entries left. Removing b leaves a, c, d, e, so index 3 in the
    // next call is e.
    EXPECT_EQ(vStrings.Delete(1), 4);
    EXPECT_EQ(vStrings.Delete(3), 3);
    EXPECT_EQ(Texts(vStrings), (Texts_t{"a", "c", "d"}));
    EXPECT_EQ(vStrings.At(1), "c");
    vStrings.DeleteAll();
    EXPECT_EQ(vStrings.Size(), 0);
}

TEST(StrArrayTest, AddingCopiesTheText)
{
    CString strSource("first");
    CStrArray vStrings;
    vStrings.Add(strSource);
    strSource = "changed";
    EXPECT_EQ(vStrings[0], "first");
    EXPECT_NE(vStrings[0].c_str(), strSource.c_str());
    // The argument refers to an entry of the array being enlarged, so its text must still be
    // readable when the new entry is made.
    vStrings.Add(vStrings[0]);   // an entry of its own, while the array grows
    vStrings.Add(vStrings[1]);
    vStrings.Add(vStrings[2]);
    vStrings.Add(vStrings[3]);
    EXPECT_EQ(Texts(vStrings), (Texts_t(5, "first")));
}

TEST(StrArrayTest, CopyMakesItsOwnStrings)
{
    CStrArray vOriginal;
    vOriginal.Add("x");
    vOriginal.Add("y");
    CStrArray vCopy(vOriginal);
    vCopy[0] = "changed";
    EXPECT_EQ(vOriginal[0], "x");
    // Sharing the pointers would give equal texts as well; only different addresses show that the
    // strings were duplicated.
    EXPECT_NE(&vCopy[1], &vOriginal[1]);
    EXPECT_EQ(vCopy[1], "y");

    CStrArray vAssigned;
    vAssigned.Add("old");
    vAssigned = vOriginal;
    EXPECT_EQ(Texts(vAssigned), (Texts_t{"x", "y"}));
    // Assigning an array to itself must not delete the strings before they are copied.
    vAssigned = vAssigned;
    EXPECT_EQ(Texts(vAssigned), (Texts_t{"x", "y"}));

    CStrArray vMoved(std::move(vAssigned));
    EXPECT_EQ(Texts(vMoved), (Texts_t{"x", "y"}));
    EXPECT_EQ(vAssigned.Size(), 0);
    vCopy = std::move(vMoved);
    EXPECT_EQ(Texts(vCopy), (Texts_t{"x", "y"}));
}

TEST(StrArrayTest, FindComparesWithOrWithoutCase)
{
    CStrArray vStrings;
    vStrings.Add("Alpha");
    vStrings.Add("beta");
    vStrings.Add("alpha");
    // Case counts by default, so Alpha at 0 is passed over. With true, the first match wins, which
    // is index 0.
    EXPECT_EQ(vStrings.Find("alpha"), 2);
    EXPECT_EQ(vStrings.Find("ALPHA", true), 0);
    EXPECT_EQ(vStrings.Find("BETA"), -1);
    EXPECT_EQ(vStrings.Find("gamma", true), -1);
    EXPECT_EQ(CStrArray().Find(""), -1);
}

TEST(StrArrayTest, BadIndexesAreChecks)
{
    SKIP_WITHOUT_CHECKS();
    CStrArray vStrings;
    vStrings.Add("only");
    CReportCapture oCapture;
    // With one entry, 1 is the last valid place to insert and 2 is outside. Each refused call
    // leaves the array as it was: Delete returns the unchanged size and At gives an empty string.
    vStrings.Insert(2, "x");
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i <= Size())"));
    EXPECT_EQ(vStrings.Delete(1), 1);
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i < Size())"));
    EXPECT_EQ(vStrings.At(1), "");
    EXPECT_TRUE(oCapture.Failed("(i >= 0) && (i < m_nSize)"));
    vStrings.Add(nullptr);
    EXPECT_TRUE(oCapture.Failed("pszText != nullptr"));
    EXPECT_EQ(Texts(vStrings), (Texts_t{"only"}));
}
}   // namespace
