// CIncomeExpenditureReport: the income and expenditure of a period as a
// report read top to bottom (so not sorted by a click): the income by item,
// its total, the expenditure by expense type and fixed amount, its total,
// the surplus or deficit; then the accounts' balances at the end of the
// period, their total and the difference from the surplus. The first column
// names the section on its first line; each line's amount stands in the
// first money column, each total in the second. Keeps the figures it was
// made from.
#pragma once

#include "app/club/IncomeExpenditure.h"
#include "app/club/Report.h"

class CTBKDB;

class CIncomeExpenditureReport : public CReport
{
public:
    // REQUIRES: rFrom <= rTo
    CIncomeExpenditureReport(CTBKDB& rDB, const CDate& rFrom, const CDate& rTo);

    const CIncomeExpenditure& Figures() const { return m_oFigures; }

    // "01/08/2024 to 31/05/2025"
    static CString PeriodText(const CDate& rFrom, const CDate& rTo);

private:
    // A line or a total of a section (named on its first line only).
    void AddLine(const char* pszSection, const char* pszText, int nColumn, int64_t nPence);
    // A section's lines and its total.
    void AddSection(const char* pszSection, const std::vector<CIncomeExpenditure::Line>& vLines,
                    const char* pszTotal, int64_t nTotal);

    CIncomeExpenditure m_oFigures;
};
