// Field getters and setters: display and debug text, equality and order,
// the order of the setters' checks, change counting and the validation hook.
#include "TestTables.h"

#include "quire/ResultSet.h"
#include "support/ReportCapture.h"

#include "support/ZoneScope.h"

#include <memory>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

namespace
{
// Turns a calendar time in the current time zone into a time_t. struct tm counts years from 1900
// and months from 0, so 5 March 2003 is stored as year 103, month 2, day 5. The result depends on
// the zone in force at the call, so a test that sets a zone must do so first.
time_t LocalTime(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0)
{
    struct tm oTm = {};
    oTm.tm_year = nYear - 1900;
    oTm.tm_mon = nMonth - 1;
    oTm.tm_mday = nDay;
    oTm.tm_hour = nHour;
    oTm.tm_min = nMinute;
    oTm.tm_sec = nSecond;
    // A value of -1 lets mktime decide whether summer time applies. With 0, the London kick-off of
    // 20 July at 15:04:05 would be taken as winter time and format as 16:04:05.
    oTm.tm_isdst = -1;
    return mktime(&oTm);
}

// Offers two rows of the same table to the tests: one free, one inserted. Several setter rules
// depend on whether the row is in a table, so a test picks the row that brings out the rule or
// keeps it out of the way.
class FieldTest : public testing::Test
{
protected:
    FieldTest() : m_oKinds(m_oDB), m_pFree(m_oKinds.CreateRow()), m_oRow(m_oKinds.AddRow("Row")) {}

    // Dereferences m_pFree, so it must not be called once a test has moved that row into the
    // table.
    CField& Free(int n) { return (*m_pFree)[n]; }
    CField& InTable(int n) { return m_oRow[n]; }

    // The members are built in this order and each needs the one before: the table takes the
    // database, and both rows come from the table. Destruction runs the other way, so the free row
    // goes before its table.
    CQRDB m_oDB;
    CKinds m_oKinds;
    std::unique_ptr<CRow> m_pFree;   // a row not in a table
    CRow& m_oRow;                    // a row in the table, inserted untracked
};
}   // namespace

// ---- Display text ----

TEST_F(FieldTest, FormatFollowsTheColumnType)
{
    // The zone must stay in force for the whole loop, because the setters below call LocalTime
    // when they run and Format turns the time back into local fields.
    const CZoneScope oZone("Europe/London");
    const struct
    {
        const char* pszName;
        int nColumn;
        // A setter rather than a stored value, so that each case picks the assignment operator for
        // its own C++ type.
        std::function<void(CField&)> fnSet;
        // With nullptr the field uses the form that belongs to its column type. For a bool the
        // format is split at its first bar: "off|on|maybe" gives "off" for false and "on|maybe"
        // for true.
        const char* pszFormat;
        const char* pszText;
    } aCases[] = {
        {"int default", CKinds::NUMBER, [](CField& f) { f = -42; }, nullptr, "-42"},
        {"int with width", CKinds::NUMBER, [](CField& f) { f = 42; }, "%05d", "00042"},
        {"identity", CKinds::ID, [](CField& f) { f = 123; }, nullptr, "123"},
        {"double two decimals", CKinds::AMOUNT, [](CField& f) { f = 12.345; }, nullptr, "12.35"},
        {"double own format", CKinds::AMOUNT, [](CField& f) { f = 2.5; }, "%.1f", "2.5"},
        {"char", CKinds::INITIAL, [](CField& f) { f = 'J'; }, nullptr, "J"},
        {"fixed text ignores format", CKinds::CODE, [](CField& f) { f = "ABC"; }, "[%s]", "ABC"},
        {"variable text", CKinds::NOTES, [](CField& f) { f = "two\nlines"; }, nullptr, "two\nlines"},
        {"bool false", CKinds::PAID, [](CField& f) { f = false; }, nullptr, "No"},
        {"bool true", CKinds::PAID, [](CField& f) { f = true; }, nullptr, "Yes"},
        {"bool two bars false", CKinds::PAID, [](CField& f) { f = false; }, "off|on|maybe", "off"},
        {"bool two bars true", CKinds::PAID, [](CField& f) { f = true; }, "off|on|maybe", "on|maybe"},
        {"date", CKinds::PLAYED, [](CField& f) { f = LocalTime(2003, 3, 5); }, nullptr, "05/03/03"},
        {"date and time", CKinds::KICKOFF, [](CField& f) { f = LocalTime(2003, 7, 20, 15, 4, 5); }, nullptr,
         "20/07/03 15:04:05"},
        {"time", CKinds::START, [](CField& f) { f = LocalTime(2003, 7, 20, 19, 45, 0); }, nullptr, "19:45:00"},
        {"date own format", CKinds::PLAYED, [](CField& f) { f = LocalTime(2003, 3, 5); }, "%Y-%m-%d", "2003-03-05"},
        {"timestamp", CKinds::STAMP, [](CField& f) { f = CTimeStamp{2003, 3, 5, 14, 30, 15, 7}; }, nullptr,
         "05/03/03 14:30:15"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // All cases share the one free row, so a column used by several cases holds the value of
        // the previous one until the setter runs.
        CField& oField = Free(c.nColumn);
        c.fnSet(oField);
        EXPECT_STREQ(oField.Format(c.pszFormat), c.pszText);
    }
}

// Midnight is the hour at which a wrong zone shows. In Sydney, eleven hours ahead of UTC in March,
// local midnight on the 5th is 13:00 UTC on the 4th, so formatting in UTC would print the day
// before.
TEST_F(FieldTest, DateFormatsAsTheLocalDayInEveryZone)
{
    for (const char* pszZone : {"UTC", "America/New_York", "Australia/Sydney"})
    {
        SCOPED_TRACE(pszZone);
        // Set before LocalTime is called, so that the conversion to time_t and the one back to
        // text use the same zone. It ends with each pass of the loop.
        const CZoneScope oZone(pszZone);
        Free(CKinds::PLAYED) = LocalTime(2003, 3, 5);
        EXPECT_STREQ(Free(CKinds::PLAYED).Format(), "05/03/03");
        // The debug text goes by the storage type, a time_t, and so shows the time of day that the
        // display text of a date leaves out.
        EXPECT_STREQ(Free(CKinds::PLAYED).DebugText(), "05/03/03 00:00:00");
    }
}

TEST_F(FieldTest, PointerFormatsItsAddress)
{
    int iTarget = 0;
    Free(CKinds::ANY_PTR) = static_cast<void*>(&iTarget);
    char szExpected[32];
    // The text that %p gives differs between C libraries, so the expected text is printed here
    // rather than written out.
    std::snprintf(szExpected, sizeof(szExpected), "%p", static_cast<void*>(&iTarget));
    EXPECT_STREQ(Free(CKinds::ANY_PTR).Format(), szExpected);
    EXPECT_STREQ(Free(CKinds::ANY_PTR).DebugText(), szExpected);
}

TEST_F(FieldTest, NullFieldFormatsEmptyAndDebugsAsNull)
{
    // In the null row the columns that do not allow null are null as well, so the loop can cover
    // all the columns of the table.
    CRow& oNull = m_oKinds.NullRow();
    for (int n = 0; n < m_oKinds.ColumnCount(); ++n)
    {
        SCOPED_TRACE(m_oKinds.Column(n).Name());
        EXPECT_STREQ(oNull[n].Format(), "");
        // A null is neither false nor true, so neither half of a bar format may appear, whatever
        // the column type.
        EXPECT_STREQ(oNull[n].Format("No|Yes"), "");
        EXPECT_STREQ(oNull[n].DebugText(), "(null)");
    }
}

TEST_F(FieldTest, BoolFormatWithoutBarIsReported)
{
    SKIP_WITHOUT_CHECKS();
    Free(CKinds::PAID) = true;
    CReportCapture oCapture;
    // The report does not stop the call: with no bar to split at, true gives the whole format.
    EXPECT_STREQ(Free(CKinds::PAID).Format("Yes"), "Yes");
    // A report is recognised by the text of the condition that failed, so rewording that condition
    // in the field code means changing the string here.
    EXPECT_TRUE(oCapture.Failed("strchr(pszFormat, '|') != NULL"));
}

// The debug text takes no format and must stay on one line. Each control character becomes one
// dot, counted in characters and not bytes: U+0085 takes two bytes in UTF-8 but gives a single
// dot, while printable letters of any script pass unchanged.
TEST_F(FieldTest, DebugTextFollowsTheStorageType)
{
    // The date case goes through local time twice, in its setter and in DebugText, so both must
    // run under the same zone.
    const CZoneScope oZone("UTC");
    const struct
    {
        const char* pszName;
        int nColumn;
        std::function<void(CField&)> fnSet;
        const char* pszText;
    } aCases[] = {
        {"int", CKinds::NUMBER, [](CField& f) { f = 42; }, "42"},
        {"double six decimals", CKinds::AMOUNT, [](CField& f) { f = 1.5; }, "1.500000"},
        {"char", CKinds::INITIAL, [](CField& f) { f = 'x'; }, "x"},
        {"control char", CKinds::INITIAL, [](CField& f) { f = '\t'; }, "."},
        {"line feed in text", CKinds::NOTES, [](CField& f) { f = "a\nb"; }, "a.b"},
        {"tab and return", CKinds::NOTES, [](CField& f) { f = "\tx\r\n"; }, ".x.."},
        {"pound sign kept", CKinds::NOTES, [](CField& f) { f = "£5"; }, "£5"},
        {"letters of every script kept", CKinds::NOTES, [](CField& f) { f = "Ł Ω 日 😀"; }, "Ł Ω 日 😀"},
        {"C1 control as one dot", CKinds::NOTES, [](CField& f) { f = "a\u0085b"; }, "a.b"},
        {"delete as a dot", CKinds::NOTES, [](CField& f) { f = "a\x7F"; }, "a."},
        {"bool false", CKinds::PAID, [](CField& f) { f = false; }, "N"},
        {"bool true", CKinds::PAID, [](CField& f) { f = true; }, "Y"},
        {"date is a time_t", CKinds::PLAYED, [](CField& f) { f = LocalTime(2003, 3, 5); }, "05/03/03 00:00:00"},
        {"timestamp", CKinds::STAMP, [](CField& f) { f = CTimeStamp{2010, 12, 31, 23, 59, 58, 0}; },
         "31/12/10 23:59:58"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CField& oField = Free(c.nColumn);
        c.fnSet(oField);
        EXPECT_STREQ(oField.DebugText(), c.pszText);
    }
}

// ---- Values, equality and order ----

TEST_F(FieldTest, GetValueGivesTheStorageTypeAndATimestampAsTime)
{
    Free(CKinds::NUMBER) = 9;
    Free(CKinds::NOTES) = "Goals";
    const CTimeStamp oStamp{2003, 3, 5, 12, 0, 0, 0};
    Free(CKinds::STAMP) = oStamp;

    const CValue oNumber = Free(CKinds::NUMBER).GetValue();
    EXPECT_EQ(oNumber.m_eType, QRST_INT);
    EXPECT_EQ(oNumber.m_iValue, 9);
    const CValue oNotes = Free(CKinds::NOTES).GetValue();
    EXPECT_EQ(oNotes.m_eType, QRST_STRING);
    EXPECT_STREQ(oNotes.m_pszValue, "Goals");
    // The addresses must differ: the value holds its text apart from the field's own storage.
    EXPECT_NE(oNotes.m_pszValue, Free(CKinds::NOTES).GetString());
    // A timestamp is the exception to the rule that the value has the column's storage type: it is
    // converted with ToTimeT and arrives as a time_t.
    const CValue oStampValue = Free(CKinds::STAMP).GetValue();
    EXPECT_EQ(oStampValue.m_eType, QRST_TIME_T);
    EXPECT_EQ(oStampValue.m_tValue, oStamp.ToTimeT());
    const CValue oNull = m_oKinds.NullRow()[CKinds::NUMBER].GetValue();
    EXPECT_TRUE(oNull.m_bNull);
    // The type of a null value is QRST_NULL and not that of its column, so code that switches on
    // the type has to allow for null.
    EXPECT_EQ(oNull.m_eType, QRST_NULL);
}

// The cases are chosen where a simple comparison goes wrong. The difference of 1.2 and 1.9 is
// -0.7, which cut to an int would mean equal. "A" (65) lies before "_" (95), but compared as "a"
// (97) it comes after. In text, "£" starts with byte 194 and follows "z" (122), while a single
// char is signed and '\xA3' counts as -93, before 'a'.
TEST_F(FieldTest, CompareOrdersEachStorageType)
{
    const struct
    {
        const char* pszName;
        int nColumn;
        std::function<void(CField&)> fnLeft;
        // Its type must be the storage type of the column, since Compare reports any other type
        // instead of converting it.
        CValue oRight;
        int nSign;   // of Compare(left, right)
    } aCases[] = {
        {"int less", CKinds::NUMBER, [](CField& f) { f = -5; }, CValue(3), -1},
        {"int equal", CKinds::NUMBER, [](CField& f) { f = 3; }, CValue(3), 0},
        {"double less", CKinds::AMOUNT, [](CField& f) { f = 1.2; }, CValue(1.9), -1},
        {"double equal", CKinds::AMOUNT, [](CField& f) { f = 2.5; }, CValue(2.5), 0},
        {"double greater", CKinds::AMOUNT, [](CField& f) { f = 2.5; }, CValue(-2.5), 1},
        {"char signed", CKinds::INITIAL, [](CField& f) { f = '\xA3'; }, CValue('a'), -1},
        {"bool false first", CKinds::PAID, [](CField& f) { f = false; }, CValue(true), -1},
        {"time", CKinds::PLAYED, [](CField& f) { f = static_cast<time_t>(200); }, CValue(static_cast<time_t>(100)), 1},
        {"text ignores case", CKinds::NOTES, [](CField& f) { f = "played"; }, CValue("PLAYED"), 0},
        {"capitals taken as small letters", CKinds::NOTES, [](CField& f) { f = "A"; }, CValue("_"), 1},
        {"small before capital later", CKinds::NOTES, [](CField& f) { f = "a"; }, CValue("B"), -1},
        {"prefix first", CKinds::NOTES, [](CField& f) { f = "Goal"; }, CValue("goals"), -1},
        {"text unsigned bytes", CKinds::NOTES, [](CField& f) { f = "£"; }, CValue("z"), 1},
        {"case beyond ASCII", CKinds::NOTES, [](CField& f) { f = "ŁUKASZ WIŚNIEWSKI"; }, CValue("łukasz wiśniewski"),
         0},
        {"Greek case", CKinds::NOTES, [](CField& f) { f = "ΓΙΏΡΓΟΣ"; }, CValue("γιώργος"), 0},
        {"accents kept", CKinds::NOTES, [](CField& f) { f = "Evans"; }, CValue("évans"), -1},
        {"case-sensitive beyond ASCII", CKinds::EXACT, [](CField& f) { f = "Ł"; }, CValue("ł"), -1},
        {"case-sensitive capital first", CKinds::EXACT, [](CField& f) { f = "ABC"; }, CValue("abc"), -1},
        {"case-sensitive unsigned", CKinds::EXACT, [](CField& f) { f = "£"; }, CValue("z"), 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CField& oField = Free(c.nColumn);
        c.fnLeft(oField);
        const int nCompare = oField.Compare(c.oRight);
        // Reduces the result to -1, 0 or 1, because just its sign matters here: a result of 17
        // becomes 1 - 0 = 1, and -17 becomes 0 - 1 = -1.
        EXPECT_EQ((nCompare > 0) - (nCompare < 0), c.nSign);
        // Equality and order must agree: two values are equal exactly where Compare gives 0, so
        // "played" equals "PLAYED" in a column that ignores case.
        EXPECT_EQ(oField == c.oRight, c.nSign == 0);
    }
}

TEST_F(FieldTest, CompareOfTwoFieldsUsesTheSameRules)
{
    std::unique_ptr<CRow> pOther = m_oKinds.CreateRow();
    Free(CKinds::NOTES) = "Smith";
    (*pOther)[CKinds::NOTES] = "smith";
    EXPECT_EQ(Free(CKinds::NOTES).Compare((*pOther)[CKinds::NOTES]), 0);
    Free(CKinds::AMOUNT) = 1.2;
    (*pOther)[CKinds::AMOUNT] = 1.9;
    // Tested in both directions, as a difference cut to a whole number would give 0 either way.
    EXPECT_LT(Free(CKinds::AMOUNT).Compare((*pOther)[CKinds::AMOUNT]), 0);
    EXPECT_GT((*pOther)[CKinds::AMOUNT].Compare(Free(CKinds::AMOUNT)), 0);
}

TEST_F(FieldTest, NullsComeFirstAndEqualEachOther)
{
    CField& oNull = m_oKinds.NullRow()[CKinds::NUMBER];
    // Zero is a real value and must stay distinct from null, which the checks below test from both
    // sides.
    Free(CKinds::NUMBER) = 0;
    EXPECT_EQ(oNull.Compare(Free(CKinds::NUMBER)), -1);
    EXPECT_EQ(Free(CKinds::NUMBER).Compare(oNull), 1);
    EXPECT_EQ(oNull.Compare(oNull), 0);
    EXPECT_EQ(oNull.Compare(CValue(null)), 0);
    // Null comes before negative numbers too, so it cannot be treated as 0 in the ordering.
    EXPECT_EQ(oNull.Compare(CValue(-100)), -1);
    EXPECT_EQ(Free(CKinds::NUMBER).Compare(CValue(null)), 1);
    EXPECT_TRUE(oNull == CValue(null));
    EXPECT_FALSE(oNull == CValue(0));
    EXPECT_FALSE(Free(CKinds::NUMBER) == CValue(null));
    EXPECT_TRUE(oNull == null);
    EXPECT_FALSE(Free(CKinds::NUMBER) == null);
}

TEST_F(FieldTest, ComparingAnotherStorageTypeIsReported)
{
    SKIP_WITHOUT_CHECKS();
    Free(CKinds::NUMBER) = 1;
    CReportCapture oCapture;
    // On a type mismatch the two operations answer differently: equality gives false, while
    // Compare gives 0. A 0 from Compare therefore means equal just when the types match.
    EXPECT_FALSE(Free(CKinds::NUMBER) == CValue("1"));
    EXPECT_EQ(Free(CKinds::NUMBER).Compare(CValue(1.0)), 0);
    // One report for each of the two calls above; both fail the same condition.
    EXPECT_EQ(oCapture.Count(), 2);
    EXPECT_TRUE(oCapture.Failed("m_oColumn.StgType() == rValue.m_eType"));
}

TEST_F(FieldTest, TimestampsAndPointersDoNotCompare)
{
    SKIP_WITHOUT_CHECKS();
    std::unique_ptr<CRow> pOther = m_oKinds.CreateRow();
    CReportCapture oCapture;
    // There is no order for timestamps, so Compare reports and falls back to 0. Both fields are
    // still unset here, which means the report, and not the 0, is what shows the refusal.
    EXPECT_EQ(Free(CKinds::STAMP).Compare((*pOther)[CKinds::STAMP]), 0);
    EXPECT_TRUE(oCapture.Failed("FALSE"));
    // Both halves of the test expect the same text, so the first report has to be cleared or it
    // would satisfy the second check.
    oCapture.Clear();
    int iTarget = 0;
    Free(CKinds::ANY_PTR) = static_cast<void*>(&iTarget);
    (*pOther)[CKinds::ANY_PTR] = static_cast<void*>(&iTarget);
    EXPECT_EQ(Free(CKinds::ANY_PTR).Compare((*pOther)[CKinds::ANY_PTR]), 0);
    EXPECT_TRUE(oCapture.Failed("FALSE"));
    // Equality with an address held in a value does work, although ordering two pointer fields
    // does not.
    EXPECT_TRUE(Free(CKinds::ANY_PTR) == CValue(static_cast<void*>(&iTarget)));
}

// ---- Getters ----

TEST_F(FieldTest, GetterOnNullFieldIsReportedAndGivesTheSlot)
{
    SKIP_WITHOUT_CHECKS();
    InTable(CKinds::OPTIONAL) = 17;
    // Null sets the flag and leaves the stored number alone, which is why the getter below still
    // finds 17 after reporting the null.
    InTable(CKinds::OPTIONAL) = null;
    CReportCapture oCapture;
    EXPECT_EQ(InTable(CKinds::OPTIONAL).GetInt(), 17);
    EXPECT_TRUE(oCapture.Failed("m_bNull != true"));
    // Text of a null field comes back as an empty string and not as a null pointer, so a caller
    // may read it.
    EXPECT_STREQ(m_oKinds.NullRow()[CKinds::NOTES].GetString(), "");
}

TEST_F(FieldTest, GetterOfTheWrongTypeIsReportedAndStaysInsideTheSlot)
{
    SKIP_WITHOUT_CHECKS();
    // LAST ends the row's block: reading a double out of its 4-byte slot
    // would run past the block.
    Free(CKinds::LAST) = 1;
    CReportCapture oCapture;
    // The result is not compared, since the point is the report and that the read stays inside the
    // block. The capture is not cleared between the calls because each one fails a different
    // condition.
    Free(CKinds::LAST).GetDouble();
    EXPECT_TRUE(oCapture.Failed("m_oColumn.StgType() == QRST_DOUBLE"));
    Free(CKinds::LAST).GetTimeStamp();
    EXPECT_TRUE(oCapture.Failed("m_oColumn.StgType() == QRST_TIMESTAMP"));
    // A getter of the wrong type gives the empty value of its own type: "" for text, nullptr for
    // an address and, further down, 0 for an int read from a text column.
    EXPECT_STREQ(Free(CKinds::LAST).GetString(), "");
    EXPECT_TRUE(oCapture.Failed("m_oColumn.StgType() == QRST_STRING"));
    EXPECT_EQ(Free(CKinds::LAST).GetPtr(), nullptr);
    EXPECT_TRUE(oCapture.Failed("m_oColumn.ColType() == QRCT_VOIDPTR"));
    EXPECT_EQ(Free(CKinds::NOTES).GetInt(), 0);
    EXPECT_TRUE(oCapture.Failed("m_oColumn.StgType() == QRST_INT"));
}

// Row, set and plain pointers share one storage type, so checking that alone would let one be read
// as another. These getters check the column type instead.
TEST_F(FieldTest, PointerGettersCheckTheColumnType)
{
    SKIP_WITHOUT_CHECKS();
    CRow& oTarget = m_oRow;
    Free(CKinds::ROW_PTR) = &oTarget;
    EXPECT_EQ(Free(CKinds::ROW_PTR).GetRowPtr(), &oTarget);
    CReportCapture oCapture;
    // The slot does hold an address, so the getter reports the wrong kind of pointer and still
    // returns it. A column that holds no pointer gives nullptr instead.
    EXPECT_EQ(Free(CKinds::ROW_PTR).GetPtr(), &oTarget);
    EXPECT_TRUE(oCapture.Failed("m_oColumn.ColType() == QRCT_VOIDPTR"));
    Free(CKinds::ROW_PTR).GetRowSetPtr();
    EXPECT_TRUE(oCapture.Failed("m_oColumn.ColType() == QRCT_ROWSETPTR"));
}

TEST_F(FieldTest, EqualsIntComparesTheNumber)
{
    Free(CKinds::NUMBER) = 12;
    EXPECT_TRUE(Free(CKinds::NUMBER) == 12);
    EXPECT_FALSE(Free(CKinds::NUMBER) == 13);
}

// ---- Setters: checks and their order ----

TEST_F(FieldTest, EverySetterStoresItsValue)
{
    CResultSet oSet;
    const CTimeStamp oStamp{1999, 12, 31, 23, 59, 59, 123456};
    // All the fields are set before any is read, so a setter that writes beyond its slot would
    // spoil a neighbour and show up below.
    Free(CKinds::NUMBER) = -7;
    Free(CKinds::AMOUNT) = 0.125;
    Free(CKinds::INITIAL) = 'q';
    Free(CKinds::CODE) = "XYZ";
    Free(CKinds::NOTES) = "twenty characters ok";
    Free(CKinds::PAID) = true;
    Free(CKinds::KICKOFF) = static_cast<time_t>(1046822400);
    Free(CKinds::STAMP) = oStamp;
    Free(CKinds::ROW_PTR) = &m_oRow;
    Free(CKinds::SET_PTR) = &oSet;
    // The largest 32-bit int, in the last slot of the row's block.
    Free(CKinds::LAST) = 2147483647;

    EXPECT_EQ(Free(CKinds::NUMBER).GetInt(), -7);
    EXPECT_EQ(Free(CKinds::AMOUNT).GetDouble(), 0.125);
    EXPECT_EQ(Free(CKinds::INITIAL).GetChar(), 'q');
    EXPECT_STREQ(Free(CKinds::CODE).GetString(), "XYZ");
    EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "twenty characters ok");
    EXPECT_TRUE(Free(CKinds::PAID).GetBool());
    EXPECT_EQ(Free(CKinds::KICKOFF).GetTimeT(), 1046822400);
    EXPECT_EQ(Free(CKinds::STAMP).GetTimeStamp(), oStamp);
    EXPECT_EQ(Free(CKinds::ROW_PTR).GetRowPtr(), &m_oRow);
    EXPECT_EQ(Free(CKinds::SET_PTR).GetRowSetPtr(), &oSet);
    EXPECT_EQ(Free(CKinds::LAST).GetInt(), 2147483647);
    // The identity was not set by this test, so it must still be 0 after all the writes around it.
    EXPECT_EQ(Free(CKinds::ID).GetInt(), 0);
}

TEST_F(FieldTest, VariableTextGrowsAndShrinks)
{
    Free(CKinds::NOTES) = "short";
    // Exactly 20 characters, the full length of the column, so the limit itself is still accepted.
    Free(CKinds::NOTES) = "a much longer text..";
    EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "a much longer text..");
    Free(CKinds::NOTES) = "";
    EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "");
    Free(CKinds::NOTES) = "abcdef";
    // The source points into the text being replaced, so the setter must copy it before releasing
    // or overwriting the old text.
    Free(CKinds::NOTES) = Free(CKinds::NOTES).GetString() + 2;   // a part of its own text
    EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "cdef");
}

TEST_F(FieldTest, FixedTextOfExactLengthFitsItsSlot)
{
    // The neighbouring fields are filled first. "ABC" and its NUL take up all 4 bytes of the slot,
    // and one byte more would damage another field.
    Free(CKinds::NOTES) = "before";
    Free(CKinds::PAID) = true;
    Free(CKinds::CODE) = "ABC";
    EXPECT_STREQ(Free(CKinds::CODE).GetString(), "ABC");
    EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "before");
    EXPECT_TRUE(Free(CKinds::PAID).GetBool());
}

TEST_F(FieldTest, TextLongerThanTheColumnIsRefused)
{
    SKIP_WITHOUT_CHECKS();
    Free(CKinds::CODE) = "AB";
    Free(CKinds::PAID) = true;
    CReportCapture oCapture;
    // Eight characters for a column of 3. The text is refused as a whole and not cut to fit, so
    // the old "AB" must remain.
    Free(CKinds::CODE) = "ABCDEFGH";
    EXPECT_TRUE(oCapture.Failed("m_oColumn.Length() >= nChars"));
    EXPECT_STREQ(Free(CKinds::CODE).GetString(), "AB");
    EXPECT_TRUE(Free(CKinds::PAID).GetBool());

    Free(CKinds::NOTES) = "kept";
    // This text has 21 characters, one above the limit of 20.
    Free(CKinds::NOTES) = "twenty-one characters";
    EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "kept");
    EXPECT_EQ(oCapture.Count(), 2);
}

// A column's length counts characters, whatever their bytes: a fixed text of
// 3 holds three letters of any script, and a fourth is one too many.
TEST_F(FieldTest, LengthCountsCharactersNotBytes)
{
    SKIP_WITHOUT_CHECKS();
    const struct
    {
        const char* pszName;
        int nColumn;
        const char* pszText;
        bool bFits;
    } aCases[] = {
        {"three letters of two bytes", CKinds::CODE, "Łód", true},
        {"three of three bytes", CKinds::CODE, "日本語", true},
        {"three of four bytes", CKinds::CODE, "😀🎉⚽", true},
        {"four letters of two bytes", CKinds::CODE, "Łódź", false},
        {"twenty emoji in a text of 20", CKinds::NOTES, "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", true},
        {"twenty-one Greek letters", CKinds::NOTES, "αβγδεζηθικλμνξοπρστυφ", false},
        {"ten Cyrillic letters, unique", CKinds::NAME, "Щербаковаа", true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A short known value goes in before the capture starts, so a refused text can be told
        // from a stored one: after a refusal "x" is still there.
        Free(c.nColumn) = "x";
        CReportCapture oCapture;
        Free(c.nColumn) = c.pszText;
        EXPECT_STREQ(Free(c.nColumn).GetString(), c.bFits ? c.pszText : "x");
        // Compared with the opposite of bFits, so a missing report and a needless one both fail
        // the case.
        EXPECT_EQ(oCapture.Failed("m_oColumn.Length() >= nChars"), !c.bFits);
    }
}

TEST_F(FieldTest, TextThatIsNotUtf8IsRefused)
{
    SKIP_WITHOUT_CHECKS();
    Free(CKinds::NOTES) = "kept";
    Free(CKinds::CODE) = "ok";
    // Some of these are sequences cut short, others have their full number of bytes but are
    // forbidden by UTF-8. A check that merely counted the bytes after a lead byte would let the
    // latter through.
    const char* const apszBad[] = {"\xA3", "caf\xE9", "\xC3", "\xED\xA0\x80", "\xC0\xAF"};
    for (const char* pszBad : apszBad)
    {
        SCOPED_TRACE(pszBad);
        CReportCapture oCapture;
        Free(CKinds::NOTES) = pszBad;
        Free(CKinds::CODE) = pszBad;
        // One report for each setter, from a capture made anew for each text. The refusal comes
        // before anything is stored in either the variable or the fixed text.
        EXPECT_EQ(oCapture.Count(), 2);
        // Invalid text gives a negative character count. That needs its own check, because a
        // negative number would pass the comparison with the column's length.
        EXPECT_TRUE(oCapture.Failed("nChars >= 0"));
        EXPECT_STREQ(Free(CKinds::NOTES).GetString(), "kept");
        EXPECT_STREQ(Free(CKinds::CODE).GetString(), "ok");
    }
}

// A fixed text whose bytes outgrow its slot moves to a block of its own and
// back again, and every way in keeps it exact: from its own text, into a
// table, compared and found by its index.
TEST_F(FieldTest, FixedTextLongerThanItsSlotInBytesIsKeptWhole)
{
    // The steps below cross the slot's limit in both directions. What matters is the number of
    // bytes including the NUL, while the column's length still counts characters.
    CField& rCode = InTable(CKinds::CODE);
    rCode = "Łód";   // 5 bytes and a NUL: more than the slot's 4
    EXPECT_STREQ(rCode.GetString(), "Łód");
    EXPECT_EQ(rCode.Compare(CValue("Łód")), 0);
    // The first letter takes two bytes, so offset 2 starts at a whole letter. The remaining 3
    // bytes and NUL fit the slot again, so the source lies in the very block that is being given
    // up.
    rCode = rCode.GetString() + 2;   // a part of its own block: "ód"
    EXPECT_STREQ(rCode.GetString(), "ód");
    rCode = "日本語";
    EXPECT_STREQ(rCode.GetString(), "日本語");
    rCode = "abc";   // back into the slot
    EXPECT_STREQ(rCode.GetString(), "abc");
    rCode = "Łód";
    EXPECT_TRUE(rCode == CValue("Łód"));

    CField& rName = Free(CKinds::NAME);
    rName = "Wiśniewski";   // 10 characters, 11 bytes: fits the 12 of the slot
    EXPECT_STREQ(rName.GetString(), "Wiśniewski");
    rName = "Żółćęśąźńł";   // 10 characters, 20 bytes
    EXPECT_STREQ(rName.GetString(), "Żółćęśąźńł");
    // The move leaves m_pFree empty, so Free must not be used from here on; the row is reached
    // through rRow.
    CRow& rRow = *m_oKinds.InsertRow(std::move(m_pFree), true);
    EXPECT_EQ(m_oKinds.SelectRow(CKinds::NAME, CValue("Żółćęśąźńł")), &rRow);
    EXPECT_STREQ(rRow[CKinds::NAME].GetString(), "Żółćęśąźńł");
}

TEST_F(FieldTest, SetterChecksComeInOrder)
{
    SKIP_WITHOUT_CHECKS();
    // Each case breaks several rules; only the first one in order is reported.
    const struct
    {
        const char* pszName;
        std::function<void(CField&)> fnSet;
        int nColumn;
        // The read-only and index rules apply to a row in a table, so the cases that test them, or
        // need to show that another check comes first, use the inserted row.
        bool bInTable;
        // Compared with all the captured text, so a second report fails the case as well as a
        // wrong one. Assigning 1.5 to the identity breaks the type, read-only and index rules, and
        // just the type may be reported.
        const char* pszFirst;
    } aCases[] = {
        {"type before read-only and index", [](CField& f) { f = 1.5; }, CKinds::ID, true,
         "m_oColumn.StgType() == QRST_DOUBLE"},
        {"type of text", [](CField& f) { f = "x"; }, CKinds::NUMBER, true, "m_oColumn.StgType() == QRST_STRING"},
        {"length before index", [](CField& f) { f = "far too long a name"; }, CKinds::NAME, true,
         "m_oColumn.Length() >= nChars"},
        {"read-only before index", [](CField& f) { f = 5; }, CKinds::ID, true,
         "!(m_oRow.InTable() && m_oColumn.ReadOnly())"},
        {"read-only", [](CField& f) { f = 5; }, CKinds::FIXED, true, "!(m_oRow.InTable() && m_oColumn.ReadOnly())"},
        {"index", [](CField& f) { f = "Other"; }, CKinds::NAME, true,
         "!(m_oRow.InTable() && (m_oColumn.Index() != NULL))"},
        {"null needs nullable", [](CField& f) { f = null; }, CKinds::ID, true, "m_oColumn.Nullable()"},
        {"address type", [](CField& f) { f = static_cast<void*>(&f); }, CKinds::NUMBER, false,
         "m_oColumn.StgType() == QRST_POINTER"},
        {"address not null", [](CField& f) { f = static_cast<void*>(nullptr); }, CKinds::ANY_PTR, true,
         "pValue != NULL"},
        {"time_t is not int", [](CField& f) { f = 5; }, CKinds::PLAYED, false, "m_oColumn.StgType() == QRST_INT"},
        {"int is not time_t", [](CField& f) { f = static_cast<time_t>(5); }, CKinds::NUMBER, false,
         "m_oColumn.StgType() == QRST_TIME_T"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CField& oField = c.bInTable ? InTable(c.nColumn) : Free(c.nColumn);
        // Copied into a string, because the debug text is taken again after the setter and the two
        // have to be compared.
        const std::string strBefore = oField.DebugText().c_str();
        const int nUpdates = m_oKinds.Updates();
        CReportCapture oCapture;
        c.fnSet(oField);
        EXPECT_EQ(oCapture.Expressions(), c.pszFirst);
        // A refused assignment must leave no trace: the value, the table's count of updates and
        // the field's modified flag all stay as they were.
        EXPECT_EQ(oField.DebugText().c_str(), strBefore);
        EXPECT_EQ(m_oKinds.Updates(), nUpdates);
        EXPECT_FALSE(oField.Modified());
    }
}

// The read-only and index checks both begin with InTable(), which is false for a free row. This is
// how a new row gets its identity and key before it is inserted.
TEST_F(FieldTest, FreeRowMaySetReadOnlyAndIndexedColumns)
{
    Free(CKinds::ID) = 99;
    Free(CKinds::FIXED) = 3;
    Free(CKinds::NAME) = "Free";
    EXPECT_EQ(Free(CKinds::ID).GetInt(), 99);
    EXPECT_EQ(Free(CKinds::FIXED).GetInt(), 3);
    EXPECT_STREQ(Free(CKinds::NAME).GetString(), "Free");
    // The validation hook is left out as well while the row is free.
    EXPECT_TRUE(m_oKinds.m_vHooks.empty());
}

TEST_F(FieldTest, ReadOnlyPointerColumnRefusesAddressInTable)
{
    SKIP_WITHOUT_CHECKS();
    CQRDB oDB;
    CTable oTable(oDB, "Pointers");
    oTable.AddColumn("Ptr", QRCT_VOIDPTR, 0, CColumn::TRANSIENT | CColumn::READ_ONLY);
    // The row goes into the table before the assignment, since the read-only rule would let a free
    // row take the address.
    CRow* pRow = oTable.InsertRow(oTable.CreateRow(), false);
    ASSERT_NE(pRow, nullptr);
    CReportCapture oCapture;
    (*pRow)[0] = static_cast<void*>(&oTable);
    EXPECT_EQ(oCapture.Expressions(), "!(m_oRow.InTable() && m_oColumn.ReadOnly())");
    EXPECT_EQ((*pRow)[0].GetPtr(), nullptr);
}

// ---- Null ----

TEST_F(FieldTest, NullAssignmentCountsOnceAndKeepsTheBytes)
{
    InTable(CKinds::OPTIONAL) = 4;
    // Taken after the first assignment of 4. From here the first null adds one, the second changes
    // nothing, and the return to 4 adds another.
    const int nUpdates = m_oKinds.Updates();
    InTable(CKinds::OPTIONAL) = null;
    InTable(CKinds::OPTIONAL) = null;
    EXPECT_TRUE(InTable(CKinds::OPTIONAL).IsNull());
    EXPECT_EQ(m_oKinds.Updates(), nUpdates + 1);
    EXPECT_STREQ(InTable(CKinds::OPTIONAL).Format(), "");
    InTable(CKinds::OPTIONAL) = 4;   // null before: a change, though the bytes match
    EXPECT_FALSE(InTable(CKinds::OPTIONAL).IsNull());
    EXPECT_EQ(m_oKinds.Updates(), nUpdates + 2);
    EXPECT_EQ(m_oKinds.m_vHooks.size(), 2u);   // the two numbers; null calls no hook
}

TEST_F(FieldTest, NullRowFieldsAreNullWhateverTheFlags)
{
    // The second argument makes all the fields null, including those in columns that do not allow
    // it.
    const std::unique_ptr<CRow> pRow = CRow::Create(m_oKinds, true);
    CRow& oRow = *pRow;
    for (int n = 0; n < oRow.ColumnCount(); ++n)
        EXPECT_TRUE(oRow[n].IsNull()) << m_oKinds.Column(n).Name();
    oRow[CKinds::NUMBER] = 0;   // a free row's non-nullable field leaves null with any value
    EXPECT_FALSE(oRow[CKinds::NUMBER].IsNull());
    EXPECT_EQ(oRow[CKinds::NUMBER].GetInt(), 0);
}

// ---- Copying ----

TEST_F(FieldTest, CopyAssignsThroughTheTypedSetter)
{
    std::unique_ptr<CRow> pSource = m_oKinds.CreateRow();
    CRow& oSource = *pSource;
    // The values differ from those of a new row, so each copy in the loop is a real change that
    // sets the modified flag.
    oSource[CKinds::NUMBER] = 5;
    oSource[CKinds::AMOUNT] = 1.25;
    oSource[CKinds::INITIAL] = 'k';
    oSource[CKinds::NOTES] = "copied";
    oSource[CKinds::PAID] = true;
    oSource[CKinds::PLAYED] = static_cast<time_t>(86400);
    for (int n : {CKinds::NUMBER, CKinds::AMOUNT, CKinds::INITIAL, CKinds::NOTES, CKinds::PAID, CKinds::PLAYED})
    {
        SCOPED_TRACE(m_oKinds.Column(n).Name());
        // Assigning one field to another copies the value and goes through the target's setter; it
        // does not make the reference point to the source.
        InTable(n) = oSource[n];
        EXPECT_TRUE(InTable(n) == oSource[n].GetValue());
        EXPECT_TRUE(InTable(n).Modified());
    }
    // Text goes to the fixed and variable text columns alike.
    InTable(CKinds::CODE) = oSource[CKinds::CODE];
    EXPECT_STREQ(InTable(CKinds::CODE).GetString(), "");
    Free(CKinds::OPT_TEXT) = oSource[CKinds::NOTES];
    EXPECT_STREQ(Free(CKinds::OPT_TEXT).GetString(), "copied");
    // The six copies of the loop. The code text went from empty to empty, which is no change, and
    // the optional text was set in the free row, which is not counted.
    EXPECT_EQ(m_oKinds.Updates(), 6);
}

TEST_F(FieldTest, CopyKeepsTheTargetChecks)
{
    SKIP_WITHOUT_CHECKS();
    std::unique_ptr<CRow> pSource = m_oKinds.CreateRow();
    (*pSource)[CKinds::NOTES] = "far too long for ten";
    CReportCapture oCapture;
    // The 20 characters are valid in the source column but too many for the target. The length
    // checked is the target's, and the text is not cut to fit.
    Free(CKinds::EXACT) = (*pSource)[CKinds::NOTES];
    EXPECT_EQ(oCapture.Expressions(), "m_oColumn.Length() >= nChars");
    EXPECT_STREQ(Free(CKinds::EXACT).GetString(), "");
}

TEST_F(FieldTest, CopyingANullFieldNeedsANullableTarget)
{
    SKIP_WITHOUT_CHECKS();
    CRow& oNull = m_oKinds.NullRow();
    InTable(CKinds::OPTIONAL) = 3;
    // A null source makes the target null without going through the setter of its type, so the 3
    // assigned before gives way to null.
    InTable(CKinds::OPTIONAL) = oNull[CKinds::OPTIONAL];
    EXPECT_TRUE(InTable(CKinds::OPTIONAL).IsNull());

    // Started after the permitted copy, so the expected text covers just the refused one.
    CReportCapture oCapture;
    // The source is null although its column does not allow it, as the null row permits. What
    // counts is whether the target may be null.
    InTable(CKinds::NUMBER) = oNull[CKinds::NUMBER];
    EXPECT_EQ(oCapture.Expressions(), "m_oColumn.Nullable()");
    EXPECT_FALSE(InTable(CKinds::NUMBER).IsNull());
}

TEST_F(FieldTest, CopyBetweenStorageTypesOrOfTimestampsIsReported)
{
    SKIP_WITHOUT_CHECKS();
    std::unique_ptr<CRow> pSource = m_oKinds.CreateRow();
    Free(CKinds::NUMBER) = 8;
    CReportCapture oCapture;
    // An int field does not convert a double: the storage types must match, and the 8 stays.
    Free(CKinds::NUMBER) = (*pSource)[CKinds::AMOUNT];
    EXPECT_EQ(oCapture.Expressions(), "m_oColumn.StgType() == rValue.m_oColumn.StgType()");
    EXPECT_EQ(Free(CKinds::NUMBER).GetInt(), 8);
    oCapture.Clear();
    (*pSource)[CKinds::STAMP] = CTimeStamp{2003, 1, 1, 0, 0, 0, 0};
    // The types match here, so the first check passes, but copying a timestamp from field to field
    // is refused by itself. The year stays 0, as in a new row.
    Free(CKinds::STAMP) = (*pSource)[CKinds::STAMP];
    EXPECT_EQ(oCapture.Expressions(), "FALSE");
    EXPECT_EQ(Free(CKinds::STAMP).GetTimeStamp().m_nYear, 0);
}

// ---- Change counting and the hook ----

TEST_F(FieldTest, UnchangedValueIsNotCounted)
{
    // Each case assigns what a new row already holds. The setter compares before it stores, so
    // none of them may set a flag, raise the count or call the hook.
    const struct
    {
        const char* pszName;
        int nColumn;
        std::function<void(CField&)> fnSet;
    } aCases[] = {
        {"int", CKinds::NUMBER, [](CField& f) { f = 0; }},
        {"double", CKinds::AMOUNT, [](CField& f) { f = 0.0; }},
        {"char", CKinds::INITIAL, [](CField& f) { f = '\0'; }},
        {"fixed text", CKinds::CODE, [](CField& f) { f = ""; }},
        {"variable text", CKinds::NOTES, [](CField& f) { f = ""; }},
        {"bool", CKinds::PAID, [](CField& f) { f = false; }},
        {"time", CKinds::PLAYED, [](CField& f) { f = static_cast<time_t>(0); }},
        {"timestamp", CKinds::STAMP, [](CField& f) { f = CTimeStamp{}; }},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        c.fnSet(InTable(c.nColumn));
        EXPECT_FALSE(InTable(c.nColumn).Modified());
    }
    // Checked after the loop, so that a change counted by any of the cases would be seen.
    EXPECT_EQ(m_oKinds.Updates(), 0);
    EXPECT_FALSE(m_oKinds.Modified());
    EXPECT_FALSE(m_oRow.Updated());
    EXPECT_TRUE(m_oKinds.m_vHooks.empty());
}

TEST_F(FieldTest, UnchangedMeansIdenticalNotEqualInCase)
{
    InTable(CKinds::NOTES) = "Smith";
    const int nUpdates = m_oKinds.Updates();
    // Compare calls these two texts equal, since the column ignores case. The test for a change
    // must look at the exact text, or a correction of capitals would be lost.
    InTable(CKinds::NOTES) = "SMITH";
    EXPECT_STREQ(InTable(CKinds::NOTES).GetString(), "SMITH");
    EXPECT_EQ(m_oKinds.Updates(), nUpdates + 1);
}

TEST_F(FieldTest, EveryChangedValueCountsOne)
{
    InTable(CKinds::NUMBER) = 1;
    // A second change to the same field counts again: the table counts changes and not changed
    // fields, so the three assignments give 3.
    InTable(CKinds::NUMBER) = 2;
    InTable(CKinds::NOTES) = "x";
    EXPECT_EQ(m_oKinds.Updates(), 3);
    EXPECT_TRUE(InTable(CKinds::NUMBER).Modified());
    EXPECT_FALSE(InTable(CKinds::AMOUNT).Modified());
    EXPECT_TRUE(m_oRow.Updated());
    EXPECT_TRUE(m_oKinds.Modified());
}

TEST_F(FieldTest, TransientColumnIsStoredButNotCounted)
{
    // A transient column keeps its value but stays out of the change tracking at all three levels:
    // the field's flag, the row's status and the table's count.
    InTable(CKinds::SCRATCH) = 77;
    int iTarget = 0;
    InTable(CKinds::ANY_PTR) = static_cast<void*>(&iTarget);
    EXPECT_EQ(InTable(CKinds::SCRATCH).GetInt(), 77);
    EXPECT_EQ(InTable(CKinds::ANY_PTR).GetPtr(), &iTarget);
    EXPECT_FALSE(InTable(CKinds::SCRATCH).Modified());
    EXPECT_FALSE(m_oRow.Updated());
    EXPECT_EQ(m_oRow.Status(), CRow::EXISTING);
    EXPECT_EQ(m_oKinds.Updates(), 0);
}

TEST_F(FieldTest, FreeRowChangesAreNotCounted)
{
    Free(CKinds::NUMBER) = 5;
    EXPECT_FALSE(Free(CKinds::NUMBER).Modified());
    // A status of 0 marks a row outside the table, in contrast to EXISTING for the inserted row.
    EXPECT_EQ(m_pFree->Status(), 0);
    EXPECT_EQ(m_oKinds.Updates(), 0);
}

TEST_F(FieldTest, HookSeesTheNewValueBeforeTheChange)
{
    InTable(CKinds::NUMBER) = 12;
    InTable(CKinds::STAMP) = CTimeStamp{2003, 3, 5, 0, 0, 0, 0};
    InTable(CKinds::NOTES) = "new";
    // Stops the test if a call is missing, since the lines below index the first three entries.
    ASSERT_EQ(m_oKinds.m_vHooks.size(), 3u);
    const CKinds::Hook& oNumber = m_oKinds.m_vHooks[0];
    EXPECT_EQ(oNumber.nColumn, CKinds::NUMBER);
    EXPECT_EQ(oNumber.oValue.m_eType, QRST_INT);
    EXPECT_EQ(oNumber.oValue.m_iValue, 12);
    EXPECT_TRUE(oNumber.bUpdate);
    // The text of the field at the time of the call. It is still the old "0" while the value
    // passed is 12, so the hook runs before the new value is stored.
    EXPECT_EQ(oNumber.strBefore, "0");
    const CKinds::Hook& oStamp = m_oKinds.m_vHooks[1];
    // The hook receives a timestamp as a time_t, the same conversion that GetValue makes.
    EXPECT_EQ(oStamp.oValue.m_eType, QRST_TIME_T);
    EXPECT_EQ(oStamp.oValue.m_tValue, (CTimeStamp{2003, 3, 5, 0, 0, 0, 0}.ToTimeT()));
    EXPECT_EQ(m_oKinds.m_vHooks[2].strBefore, "");
    EXPECT_STREQ(m_oKinds.m_vHooks[2].oValue.m_pszValue, "new");
}

TEST_F(FieldTest, ResetClearsModifiedFlagsAndState)
{
    InTable(CKinds::NUMBER) = 1;
    // Takes back all three levels of tracking together: the field's flag, the row's status and the
    // table's count.
    m_oKinds.ResetModified();
    EXPECT_FALSE(InTable(CKinds::NUMBER).Modified());
    EXPECT_EQ(m_oRow.Status(), CRow::EXISTING);
    EXPECT_EQ(m_oKinds.Updates(), 0);
}

// ---- Foreign keys ----

class ForeignKeyTest : public testing::Test
{
protected:
    // The fixtures table takes the clubs table to look up its foreign keys, so the clubs must be
    // declared and built first. The two clubs get the identities 1 and 2, which leaves 3 as a key
    // without a row.
    ForeignKeyTest() : m_oClubs(m_oDB), m_oFixtures(m_oDB, m_oClubs)
    {
        m_oClubs.AddClub("Rovers");
        m_oClubs.AddClub("United");
    }

    CQRDB m_oDB;
    CClubs m_oClubs;
    CFixtures m_oFixtures;
};

TEST_F(ForeignKeyTest, ExistingRowIsAccepted)
{
    std::unique_ptr<CRow> pRow = m_oFixtures.CreateRow();
    (*pRow)[CFixtures::CLUB] = 2;
    EXPECT_EQ((*pRow)[CFixtures::CLUB].GetInt(), 2);
    // A foreign key does not have a column type of its own: the column still reports itself as an
    // int.
    EXPECT_EQ(m_oFixtures.Column(CFixtures::CLUB).ColType(), QRCT_INT);
}

TEST_F(ForeignKeyTest, MissingRowIsRefusedAlsoInAFreeRow)
{
    SKIP_WITHOUT_CHECKS();
    std::unique_ptr<CRow> pRow = m_oFixtures.CreateRow();
    (*pRow)[CFixtures::CLUB] = 1;
    CReportCapture oCapture;
    (*pRow)[CFixtures::CLUB] = 3;
    // The setter looks for club 3 in the other table and finds none. Unlike the read-only and
    // index rules, this one also holds while the row is free.
    EXPECT_EQ(oCapture.Expressions(), "pFKTable->SelectRow(nFKColumn, iValue) != NULL");
    EXPECT_EQ((*pRow)[CFixtures::CLUB].GetInt(), 1);
}

TEST_F(ForeignKeyTest, CheckedEvenWhenTheValueDoesNotChange)
{
    SKIP_WITHOUT_CHECKS();
    std::unique_ptr<CRow> pRow = m_oFixtures.CreateRow();
    (*pRow)[CFixtures::CLUB] = 2;
    // The argument is a position counted from 0, so this removes the second club, whose identity
    // is 2, and leaves the fixture with a key that has no row.
    m_oClubs.DeleteRow(1);
    CReportCapture oCapture;
    (*pRow)[CFixtures::CLUB] = 2;
    // The lookup comes before the test for an unchanged value, so assigning the same 2 again is
    // still reported.
    EXPECT_TRUE(oCapture.Failed("pFKTable->SelectRow(nFKColumn, iValue) != NULL"));
}

TEST_F(ForeignKeyTest, IndexCheckComesBeforeTheLookup)
{
    SKIP_WITHOUT_CHECKS();
    // Both keys are set while the row is free, because the indexed one can no longer change after
    // the insertion.
    std::unique_ptr<CRow> pRow = m_oFixtures.CreateRow();
    (*pRow)[CFixtures::CLUB] = 1;
    (*pRow)[CFixtures::HOST] = 1;
    CRow* pInserted = m_oFixtures.InsertRow(std::move(pRow), true);
    ASSERT_NE(pInserted, nullptr);
    CReportCapture oCapture;
    (*pInserted)[CFixtures::HOST] = 99;
    // Club 99 does not exist either, so this assignment breaks two rules. The index check comes
    // first and ends the setter before the lookup.
    EXPECT_EQ(oCapture.Expressions(), "!(m_oRow.InTable() && (m_oColumn.Index() != NULL))");
    (*pInserted)[CFixtures::CLUB] = 2;   // a plain foreign key may change
    EXPECT_EQ((*pInserted)[CFixtures::CLUB].GetInt(), 2);
    // Just the change of club counts here: neither the insertion nor the refused host adds to the
    // number.
    EXPECT_EQ(m_oFixtures.Updates(), 1);
}
