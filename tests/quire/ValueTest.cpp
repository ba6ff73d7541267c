// The storage and column types, CValue and CTimeStamp.
#include "quire/Value.h"
#include "quire/TimeStamp.h"
#include "support/ReportCapture.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

namespace
{
// Both lengths are asked for with a declared length of 25, so a row shows whether its type uses
// that length. Fixed text keeps 25 and takes 26 raw bytes, while an int ignores it and stays at 0
// and 4.
struct ColTypeCase
{
    QRColType eColType;
    QRStgType eStgType;
    int nLength;    // for a declared length of 25
    int nRawSize;   // for a declared length of 25
    const char* pszFormat;
};

// A raw size of 0 is a valid answer, given for variable text and the pointer types; an unknown
// type gives -1 instead.
const ColTypeCase s_aColTypes[] = {
    {QRCT_INT, QRST_INT, 0, 4, "%d"},
    {QRCT_DOUBLE, QRST_DOUBLE, 0, 8, "%.2f"},
    {QRCT_CHAR, QRST_CHAR, 1, 1, "%c"},
    {QRCT_FXDSTR, QRST_STRING, 25, 26, "%s"},
    {QRCT_VARSTR, QRST_STRING, 25, 0, "%s"},
    {QRCT_BOOL, QRST_BOOL, 0, 1, "No|Yes"},
    {QRCT_IDENTITY, QRST_INT, 0, 4, "%d"},
    {QRCT_DATETIME, QRST_TIME_T, 0, 4, "%d/%m/%y %H:%M:%S"},
    {QRCT_DATE, QRST_TIME_T, 0, 4, "%d/%m/%y"},
    {QRCT_TIME, QRST_TIME_T, 0, 4, "%H:%M:%S"},
    {QRCT_TIMESTAMP, QRST_TIMESTAMP, 0, 16, "%d/%m/%y %H:%M:%S"},
    {QRCT_VOIDPTR, QRST_POINTER, 0, 0, "%p"},
    {QRCT_ROWPTR, QRST_POINTER, 0, 0, "%p"},
    {QRCT_ROWSETPTR, QRST_POINTER, 0, 0, "%p"},
};

}   // namespace

TEST(ValueTest, ColumnTypesFixStorageLengthSizeAndFormat)
{
    for (const ColTypeCase& c : s_aColTypes)
    {
        SCOPED_TRACE(testing::Message() << "column type " << c.eColType);
        EXPECT_EQ(StgTypeOf(c.eColType), c.eStgType);
        EXPECT_EQ(ColTypeLength(c.eColType, 25), c.nLength);
        EXPECT_EQ(ColTypeRawSize(c.eColType, 25), c.nRawSize);
        EXPECT_STREQ(DefaultFormat(c.eColType), c.pszFormat);
    }
}

// Pins a sample of the numbers, so an enumerator inserted before one of them shifts it and fails
// here.
TEST(ValueTest, EnumerationsKeepTheirStoredNumbers)
{
    EXPECT_EQ(QRST_NULL, 0);
    EXPECT_EQ(QRST_STRING, 4);
    EXPECT_EQ(QRST_POINTER, 8);
    EXPECT_EQ(QRCT_FXDSTR, 3);
    EXPECT_EQ(QRCT_TIMESTAMP, 10);
    EXPECT_EQ(QRCT_ROWSETPTR, 13);
}

TEST(ValueTest, UnknownColumnTypeIsReportedAndHasNoStorage)
{
    SKIP_WITHOUT_CHECKS();
    // These lie just outside the column types: QRCT_ROWSETPTR is 13, so 14 is the first number
    // past it.
    for (int eType : {-1, 14})
    {
        SCOPED_TRACE(eType);
        CReportCapture oCapture;
        EXPECT_EQ(StgTypeOf(static_cast<QRColType>(eType)), QRST_NULL);
        EXPECT_EQ(ColTypeRawSize(static_cast<QRColType>(eType), 5), -1);
        EXPECT_EQ(DefaultFormat(static_cast<QRColType>(eType)), nullptr);
        // One capture spans the three calls, so this does not tell which of them reported.
        EXPECT_TRUE(oCapture.Failed("FALSE"));
    }
}

// The casts in the table choose the overload: a bare 7 would build an int value, not a time_t one.
TEST(ValueTest, EachConstructorSetsItsStorageType)
{
    int iTarget = 0;
    const struct
    {
        const char* pszName;
        CValue oValue;
        QRStgType eType;
    } aCases[] = {
        {"int", CValue(7), QRST_INT},
        {"double", CValue(2.5), QRST_DOUBLE},
        {"char", CValue('x'), QRST_CHAR},
        {"text", CValue("abc"), QRST_STRING},
        {"bool", CValue(true), QRST_BOOL},
        {"time_t", CValue(static_cast<time_t>(7)), QRST_TIME_T},
        {"address", CValue(static_cast<void*>(&iTarget)), QRST_POINTER},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.oValue.m_eType, c.eType);
        EXPECT_FALSE(c.oValue.m_bNull);
    }
    // These indexes follow the order of the rows above, so a row added before them shifts them.
    EXPECT_EQ(aCases[0].oValue.m_iValue, 7);
    EXPECT_EQ(aCases[5].oValue.m_tValue, 7);
    EXPECT_EQ(aCases[6].oValue.m_pValue, &iTarget);
    static_assert(!std::is_same_v<time_t, int>, "time_t and int are separate overloads");
}

TEST(ValueTest, NullValueHasNoType)
{
    const CValue oValue(null);
    EXPECT_EQ(oValue.m_eType, QRST_NULL);
    EXPECT_TRUE(oValue.m_bNull);
}

TEST(ValueTest, TextIsCopiedAndOwnedByEachValue)
{
    char szSource[] = "Played";
    CValue oValue(szSource);
    // A value that kept only the pointer would now read "Xlayed".
    szSource[0] = 'X';
    EXPECT_STREQ(oValue.m_pszValue, "Played");

    CValue oCopy(oValue);
    // The addresses must differ, since two values owning one buffer would both free it.
    EXPECT_NE(oCopy.m_pszValue, oValue.m_pszValue);
    EXPECT_STREQ(oCopy.m_pszValue, "Played");

    CValue oAssigned(5);
    oAssigned = oValue;
    EXPECT_EQ(oAssigned.m_eType, QRST_STRING);
    EXPECT_NE(oAssigned.m_pszValue, oValue.m_pszValue);
    oAssigned = CValue(3);   // the old text is freed (the leak checker sees it otherwise)
    EXPECT_EQ(oAssigned.m_iValue, 3);

    // The move leaves the source null, which is why oCopy is read again after it.
    CValue oMoved(std::move(oCopy));
    EXPECT_STREQ(oMoved.m_pszValue, "Played");
    EXPECT_TRUE(oCopy.m_bNull);

    // Assigning a value to itself must not free the text before it has been copied.
    oValue = oValue;
    EXPECT_STREQ(oValue.m_pszValue, "Played");
}

TEST(ValueTest, TimeStampIsSixteenBytesEqualFieldByField)
{
    const CTimeStamp oStamp = {2003, 3, 5, 14, 30, 15, 99};
    CTimeStamp oOther = oStamp;
    EXPECT_EQ(oStamp, oOther);
    // The fraction alone is enough to make two stamps differ.
    oOther.m_nFraction = 98;
    EXPECT_FALSE(oStamp == oOther);
    // Agrees with the raw size of 16 that the table above expects for QRCT_TIMESTAMP.
    EXPECT_EQ(sizeof(CTimeStamp), 16u);
}

TEST(ValueTest, TimeStampConvertsAsLocalWallClockTime)
{
    for (const char* pszZone : {"UTC", "Europe/London", "America/New_York", "Australia/Sydney"})
    {
        SCOPED_TRACE(pszZone);
        // The zone has to be in force for both ToTimeT and localtime_r, as both work in local
        // time. In Sydney it is the March date that falls under daylight saving.
        CZoneScope oZone(pszZone);
        // One date in winter and one in summer, so that daylight saving is met.
        for (const CTimeStamp& oStamp : {CTimeStamp{2003, 3, 5, 0, 0, 0, 0}, CTimeStamp{2003, 7, 20, 18, 45, 10, 5}})
        {
            // The fraction is not compared afterwards, because a time_t holds whole seconds.
            const time_t tValue = oStamp.ToTimeT();
            struct tm oTm;
            ASSERT_NE(localtime_r(&tValue, &oTm), nullptr);
            EXPECT_EQ(oTm.tm_year + 1900, oStamp.m_nYear);
            EXPECT_EQ(oTm.tm_mon + 1, oStamp.m_nMonth);
            EXPECT_EQ(oTm.tm_mday, oStamp.m_nDay);
            EXPECT_EQ(oTm.tm_hour, oStamp.m_nHour);
            EXPECT_EQ(oTm.tm_min, oStamp.m_nMinute);
            EXPECT_EQ(oTm.tm_sec, oStamp.m_nSecond);
        }
    }
    CZoneScope oUtc("UTC");
    // Midnight on 5 March 2003 is 12116 days after the epoch, and 12116 * 86400 = 1046822400. The
    // extra parentheses stop the macro from splitting the braced list at its commas.
    EXPECT_EQ((CTimeStamp{2003, 3, 5, 0, 0, 0, 0}.ToTimeT()), 1046822400);
}
