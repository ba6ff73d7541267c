/*
 * Lays out the figures of CIncomeExpenditure as report rows once, while the report is constructed.
 * The figures are worked out first, then the columns are added, then the sections are written from
 * top to bottom through AddSection and AddLine.
 */
#include "app/club/IncomeExpenditureReport.h"

#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
// The report's columns.
enum
{
    // Indexes into a row, so they must follow the order of the AddText and AddMoney calls in the
    // constructor.
    COL_SECTION,
    COL_TEXT,
    COL_LINE,   // a line's amount
    COL_TOTAL   // a total
};

constexpr unsigned DAY_FORMAT = CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR;
}   // namespace

CIncomeExpenditureReport::CIncomeExpenditureReport(CTBKDB& rDB, const CDate& rFrom, const CDate& rTo)
    : CReport(rDB), m_oFigures(rDB, rFrom, rTo)
{
    m_bSortable = false;
    AddText("Section");
    AddText("Item");
    AddMoney("£ Amount", true);
    AddMoney("£ Total", true);
    const CIncomeExpenditure& r = m_oFigures;
    AddSection("Income", r.Income(), "Total income", r.TotalIncome());
    AddSection("Expenditure", r.Expenditure(), "Total expenditure", r.TotalExpenditure());
    // A surplus of 0 reads "Surplus"; -500 reads "Deficit" and the amount keeps its minus sign.
    AddLine(r.Surplus() < 0 ? "Deficit" : "Surplus", "Income less expenditure", COL_TOTAL, r.Surplus());
    const CString strAccounts = CString("Accounts at ") + rTo.Format(DAY_FORMAT);
    AddSection(strAccounts, r.Accounts(), "Total in the accounts", r.AccountsTotal());
    AddLine("Difference", "Not placed by the balance sheet", COL_TOTAL, r.Difference());
    m_strTitle = CString("Income and Expenditure, ") + PeriodText(rFrom, rTo);
}

CString CIncomeExpenditureReport::PeriodText(const CDate& rFrom, const CDate& rTo)
{
    return rFrom.Format(DAY_FORMAT) + " to " + rTo.Format(DAY_FORMAT);
}

void CIncomeExpenditureReport::AddLine(const char* pszSection, const char* pszText, int nColumn, int64_t nPence)
{
    CRow& rRow = AddRow();
    rRow[COL_SECTION] = pszSection;
    rRow[COL_TEXT] = pszText;
    rRow[nColumn] = CMoney::Clamp(nPence);
}

void CIncomeExpenditureReport::AddSection(const char* pszSection, const std::vector<CIncomeExpenditure::Line>& vLines,
                                          const char* pszTotal, int64_t nTotal)
{
    // An empty section has no first line, so its name goes on the total's row instead. With two
    // lines the names are "Income", "", and "" on the total.
    const char* pszName = pszSection;   // on the first line only
    for (const CIncomeExpenditure::Line& rLine : vLines)
    {
        AddLine(pszName, rLine.strName, COL_LINE, rLine.nAmount);
        pszName = "";
    }
    AddLine(pszName, pszTotal, COL_TOTAL, nTotal);
}
