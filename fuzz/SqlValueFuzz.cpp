// The conversion of a value fetched from an SQL database into a field: the
// first byte picks the field and how the value comes (a text as SQLite or
// the server hands it, or the server's binary form of a type), the rest are
// the bytes. A value is stored or refused with VALUE_ERROR; what is stored
// fits its column, is finite, and goes back out as the value it is.
#include "FuzzSupport.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/SQLException.h"
#include "quire/SQLValue.h"
#include "quire/Table.h"
#include "quire/sql/postgres/PostgresTypes.h"
#include "sash/core/LocalCalendar.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

namespace
{
// One column of every kind a club stores.
class CKinds : public CTable
{
public:
    explicit CKinds(CQRDB& rDB) : CTable(rDB, "Kinds")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Number", QRCT_INT, 0, CColumn::NULLABLE);
        AddColumn("Amount", QRCT_DOUBLE, 0, 0);
        AddColumn("Paid", QRCT_BOOL, 0, 0);
        AddColumn("Initial", QRCT_CHAR, 1, 0);
        AddColumn("Code", QRCT_FXDSTR, 3, 0);
        AddColumn("Notes", QRCT_VARSTR, 20, 0);
        AddColumn("Kickoff", QRCT_DATETIME, 0, 0);
        AddColumn("Played", QRCT_DATE, 0, 0);
        AddColumn("Start", QRCT_TIME, 0, 0);
        AddColumn("Stamp", QRCT_TIMESTAMP, 0, 0);
    }
};

const unsigned s_anTypes[] = {PostgresTypes::BOOL,      PostgresTypes::INT8,        PostgresTypes::INT2,
                              PostgresTypes::INT4,      PostgresTypes::FLOAT4,      PostgresTypes::FLOAT8,
                              PostgresTypes::TIMESTAMP, PostgresTypes::TIMESTAMPTZ, PostgresTypes::TEXT,
                              PostgresTypes::DATE};

void CheckStored(const CField& rField)
{
    if (rField.IsNull())
        return;
    const CColumn& rColumn = rField.Column();
    switch (rColumn.ColType())
    {
    case QRCT_DOUBLE:
        fuzz::Require(std::isfinite(rField.GetDouble()), "a stored number is finite");
        break;
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        fuzz::Require(std::strlen(rField.GetString()) <= static_cast<size_t>(rColumn.Length()),
                      "a stored text fits its column");
        break;
    default:
        break;
    }
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    static CQRDB s_oDB;
    static CKinds s_oKinds(s_oDB);
    const std::string_view svBytes(reinterpret_cast<const char*>(pData + 1), nSize - 1);
    std::unique_ptr<CRow> pRow = s_oKinds.CreateRow();
    const int nColumn = 1 + pData[0] % (s_oKinds.ColumnCount() - 1);   // any but the identity
    CField& rField = (*pRow)[nColumn];
    const unsigned nHow = (pData[0] >> 4) % (1 + std::size(s_anTypes));   // 0: a text, else a server type
    try
    {
        CSQLValue oValue;
        if (nHow == 0 || PostgresTypes::IsText(s_anTypes[nHow - 1]))
        {
            oValue = CSQLValue::Text(rField, svBytes);
            // SQLite's reading of a date: the text must be one, and what it
            // names is written back as a text that names the same.
            int64_t nSeconds = 0, nDays = 0;
            CTimeStamp oStamp = {};
            if (CSQLValue::ParseInstantText(oValue.m_strText, nSeconds))
            {
                int64_t nBack = 0;
                fuzz::Require(CSQLValue::ParseInstantText(CSQLValue::LocalText(nSeconds), nBack) && nBack == nSeconds,
                              "a date and time text reads back");
            }
            if (CSQLValue::ParseDateText(oValue.m_strText, nDays))
            {
                int64_t nBack = 0;
                fuzz::Require(CSQLValue::ParseDateText(CSQLValue::DateText(nDays), nBack) && nBack == nDays,
                              "a date text reads back");
            }
            if (CSQLValue::ParseStampText(oValue.m_strText, oStamp))
            {
                CTimeStamp oBack = {};
                fuzz::Require(CSQLValue::ParseStampText(CSQLValue::StampText(oStamp), oBack) && oBack == oStamp,
                              "a timestamp text reads back");
            }
        }
        else if (PostgresTypes::Decode(svBytes, s_anTypes[nHow - 1], oValue) != PostgresTypes::EDecoded::VALUE)
            return 0;
        oValue.StoreIn(rField);
    }
    catch (const CSQLException& e)
    {
        fuzz::Require(e.ErrorCode() == CSQLException::VALUE_ERROR, "a value is refused as a value");
        return 0;
    }
    CheckStored(rField);
    // What was stored goes out and comes back as itself.
    std::unique_ptr<CRow> pBack = s_oKinds.CreateRow();
    CField& rBack = (*pBack)[nColumn];
    const CSQLValue oOut = CSQLValue::FromField(rField);
    if (oOut.m_eKind == CSQLValue::EKind::TEXT)
        CSQLValue::Text(rBack, oOut.m_strText).StoreIn(rBack);
    else
        oOut.StoreIn(rBack);
    // A date-only column keeps the day: a time of day it held comes back as midnight.
    if (rField.Column().DateOnly() && !rField.IsNull())
        fuzz::Require(CLocalCalendar::ToDate(static_cast<int32_t>(rBack.GetTimeT())) ==
                          CLocalCalendar::ToDate(static_cast<int32_t>(rField.GetTimeT())),
                      "a day round-trips");
    else
        fuzz::Require(std::string(rBack.DebugText()) == std::string(rField.DebugText()), "a value round-trips");
    return 0;
}
