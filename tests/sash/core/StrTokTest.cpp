/*
 * Tests splitting a text at any character of a separator set, one token at a time or all at once
 * into an array. Both ways run over the same case table, so they must agree on empty tokens,
 * trailing separators and merged runs. Split adds to the array it is given and leaves clearing it
 * to the caller.
 */
#include "sash/core/StrTok.h"

#include "sash/core/StrArray.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Texts_t = std::vector<std::string>;

struct TokCase
{
    const char* pszName;
    const char* pszText;
    const char* pszSeps;
    uint32_t nFlags;
    Texts_t vExpected;
};

const uint32_t MERGE = CStrTok::MERGE_SEPARATORS;

// A separator ends the token before it, and nothing is made of the end of the text: "a,b," gives
// two tokens, "a,b,," a third, empty one. With MERGE a run counts as one separator, but a leading
// run still ends an empty first token, so ",,a" gives "" and "a".
const TokCase s_aCases[] = {
    {"empty token between two separators", "a,,b", ",", 0, {"a", "", "b"}},
    {"a run counts as one with bit 0", "a,,b", ",", MERGE, {"a", "b"}},
    {"one trailing separator gives no empty token", "a,b,", ",", 0, {"a", "b"}},
    {"two trailing separators give one", "a,b,,", ",", 0, {"a", "b", ""}},
    {"a trailing run with bit 0", "a,b,,,", ",", MERGE, {"a", "b"}},
    {"a leading separator gives an empty token", ",a", ",", 0, {"", "a"}},
    {"a leading separator even with bit 0", ",,a", ",", MERGE, {"", "a"}},
    {"any of a set", "a b;c", " ;", 0, {"a", "b", "c"}},
    {"mixed run of a set with bit 0", "a ; b", " ;", MERGE, {"a", "b"}},
    {"no separator in the text", "abc", ",", 0, {"abc"}},
    {"no separators at all", "a,b", "", 0, {"a,b"}},
    {"empty text", "", ",", 0, {}},
    {"a separator alone", ",", ",", 0, {""}},
};

TEST(StrTokTest, NextTokenSplitsAtSeparators)
{
    for (const TokCase& c : s_aCases)
    {
        SCOPED_TRACE(c.pszName);
        CStrTok oTok(c.pszText, c.pszSeps, c.nFlags);
        Texts_t vTokens;
        // The longest expected list has three tokens; the bound of 10 ends the loop should the
        // tokenizer never reach its end.
        while (oTok.MoreTokens() && vTokens.size() < 10)
            vTokens.emplace_back(oTok.NextToken().c_str());
        EXPECT_EQ(vTokens, c.vExpected);
    }
}

TEST(StrTokTest, SplitAppendsTokensAndReturnsTheSize)
{
    for (const TokCase& c : s_aCases)
    {
        SCOPED_TRACE(c.pszName);
        CStrArray vTokens;
        vTokens.Add("before");
        // The returned size counts the element that was there before, hence the plus one.
        EXPECT_EQ(CStrTok::Split(c.pszText, c.pszSeps, vTokens, c.nFlags), static_cast<int>(c.vExpected.size()) + 1);
        ASSERT_EQ(vTokens.Size(), static_cast<int>(c.vExpected.size()) + 1);
        EXPECT_EQ(vTokens[0], "before");
        for (int i = 0; i < static_cast<int>(c.vExpected.size()); ++i)
            EXPECT_EQ(vTokens[i + 1], c.vExpected[i].c_str()) << "token " << i;
    }
}

TEST(StrTokTest, SplitBySingleCharacter)
{
    CStrArray vTokens;
    EXPECT_EQ(CStrTok::Split("1/2//3", '/', vTokens), 4);
    EXPECT_EQ(vTokens[2], "");
    // Without this the second split would add its tokens behind the first four.
    vTokens.DeleteAll();
    EXPECT_EQ(CStrTok::Split("1/2//3", '/', vTokens, MERGE), 3);
    EXPECT_EQ(vTokens[2], "3");
}

TEST(StrTokTest, TokenAfterTheEndIsACheck)
{
    SKIP_WITHOUT_CHECKS();
    CStrTok oTok("a", ",");
    EXPECT_EQ(oTok.NextToken(), "a");
    EXPECT_FALSE(oTok.MoreTokens());
    CReportCapture oCapture;
    EXPECT_EQ(oTok.NextToken(), "");
    EXPECT_TRUE(oCapture.Failed("MoreTokens()"));
    // Each null argument gets a report of its own, and the tokenizer then has no tokens to give.
    CStrTok oNull(nullptr, nullptr);
    EXPECT_FALSE(oNull.MoreTokens());
    EXPECT_TRUE(oCapture.Failed("pszText != nullptr"));
    EXPECT_TRUE(oCapture.Failed("pszSeps != nullptr"));
}
}   // namespace
