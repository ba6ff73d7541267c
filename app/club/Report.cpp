/*
 * Builds a report as a typed table, totals it, and turns its cells into display text or
 * spreadsheet cells. Columns come first, then rows, then AddTotal, which sums what is there and
 * decides which number columns show decimals. The column type drives all later choices: text is a
 * string, a double is a plain number and an int is pence. CellText and Sheet read the same table
 * and titles.
 */
#include "app/club/Report.h"

#include <cmath>

#include "app/club/Money.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// How the titles of money columns start: "£ Owed".
constexpr const char* POUND_PREFIX = "£ ";
}   // namespace

CReport::CReport(CQRDB& rDB) : m_pTable(std::make_unique<CTable>(rDB, "#Report", CTable::TRANSIENT))
{
}

CReport::~CReport() = default;

// The table, m_vTitles and m_vWhole must grow together, as one index serves all three. ColumnCount
// is the size of m_vTitles, so the name is made before the title is pushed: the first column is
// "Column0".
void CReport::AddColumn(const char* pszTitle, QRColType eType, int nLength, int nFlags)
{
    CString strName;
    strName.Format("Column%d", ColumnCount());   // titles may repeat; column names may not
    m_pTable->AddColumn(strName, eType, nLength, nFlags);
    m_vTitles.emplace_back(pszTitle);
    m_vWhole.push_back(true);
}

void CReport::AddText(const char* pszTitle)
{
    AddColumn(pszTitle, QRCT_VARSTR, TEXT_LENGTH, 0);
}

void CReport::AddNumber(const char* pszTitle)
{
    AddColumn(pszTitle, QRCT_DOUBLE, 0, CColumn::NULLABLE);
}

void CReport::AddMoney(const char* pszTitle, bool bBlanks)
{
    AddColumn(pszTitle, QRCT_INT, 0, bBlanks ? CColumn::NULLABLE : 0);
}

// An index out of range gives false, so a caller may ask about a column that is not there.
bool CReport::Numeric(int nColumn) const
{
    return (nColumn >= 0) && (nColumn < ColumnCount()) && m_pTable->Column(nColumn).ColType() != QRCT_VARSTR;
}

// Nullable cells start as null, so a kind of report that sets no value leaves an empty cell and
// not a zero. The reference is to the row the table now owns.
CRow& CReport::AddRow()
{
    std::unique_ptr<CRow> pRow = m_pTable->CreateRow();
    for (int n = 0; n < ColumnCount(); ++n)
        if (m_pTable->Column(n).Nullable())
            (*pRow)[n] = null;
    return *m_pTable->InsertRow(std::move(pRow), false);
}

// Call it once, after the last row: a second call would add the first total into the sums. Column
// 0 has to be a text column, since it receives the word "Total".
void CReport::AddTotal()
{
    std::vector<bool> vAny(ColumnCount(), false);
    std::vector<double> vSums(ColumnCount(), 0.0);
    // Pence are summed in 64 bits, as many int amounts together can pass the int range; Clamp
    // brings the result back to an int.
    std::vector<int64_t> vPence(ColumnCount(), 0);
    for (int nRow = 0; nRow < m_pTable->RowCount(); ++nRow)
        for (int n = 0; n < ColumnCount(); ++n)
        {
            const CField& rField = m_pTable->Row(nRow)[n];
            const QRColType eType = m_pTable->Column(n).ColType();
            if (eType == QRCT_DOUBLE && !rField.IsNull())
            {
                vAny[n] = true;
                vSums[n] += rField.GetDouble();
                // A single fraction, such as 2.5 against its floor 2, makes the whole column show
                // decimals.
                if (rField.GetDouble() != std::floor(rField.GetDouble()))
                    m_vWhole[n] = false;
            }
            else if (eType == QRCT_INT && !rField.IsNull())
                vPence[n] += rField.GetInt();
        }
    CRow& rTotal = AddRow();
    rTotal[0] = "Total";
    for (int n = 1; n < ColumnCount(); ++n)
    {
        const QRColType eType = m_pTable->Column(n).ColType();
        // A number column without values keeps the null from AddRow, while values that add up to 0
        // show 0. A money total is written even when every cell above it is blank.
        if (eType == QRCT_DOUBLE && vAny[n])
            rTotal[n] = vSums[n];
        else if (eType == QRCT_INT)
            rTotal[n] = CMoney::Clamp(vPence[n]);
    }
    m_pTotal = &rTotal;
}

CString CReport::CellText(const CRow& rRow, int nColumn) const
{
    const CField& rField = rRow[nColumn];
    switch (rField.Column().ColType())
    {
    case QRCT_VARSTR:
        return rField.GetString();
    case QRCT_INT:
        return rField.IsNull() ? CString() : CMoney::Format(rField.GetInt());
    default:
        if (rField.IsNull())
            return CString();
        // Counts (goals, games played) read as counts.
        return rField.Format(m_vWhole[static_cast<size_t>(nColumn)] ? "%.0f" : nullptr);
    }
}

CString CReport::ShortTitle() const
{
    const int nColon = m_strTitle.Find(':');
    return nColon < 0 ? m_strTitle : m_strTitle.Left(nColon);
}

CSheet CReport::Sheet(std::span<const CRow* const> vRows) const
{
    CSheet oSheet(ShortTitle().c_str());
    for (int n = 0; n < ColumnCount(); ++n)
    {
        // The prefix is looked for at position 0 only, so "£ Owed" becomes "Owed" and a pound sign
        // further on stays. Its length is taken in bytes from the constant, because "£" may take
        // more than one.
        const QRColType eType = m_pTable->Column(n).ColType();
        std::string strColumn = m_vTitles[n].c_str();
        // The money format shows the pound sign; the title need not.
        if (eType == QRCT_INT && strColumn.rfind(POUND_PREFIX, 0) == 0)
            strColumn.erase(0, std::string_view(POUND_PREFIX).size());
        oSheet.AddColumn(strColumn, eType == QRCT_VARSTR ? CSheet::Kind::TEXT
                                    : eType == QRCT_INT  ? CSheet::Kind::MONEY
                                                         : CSheet::Kind::NUMBER);
    }
    // Each cell gets the C++ type that goes with its column's kind: a string, pence as int64_t, or
    // a double.
    auto fnCells = [this](const CRow& rRow) {
        CSheet::Cells vCells;
        for (int n = 0; n < ColumnCount(); ++n)
        {
            const CField& rField = rRow[n];
            const QRColType eType = m_pTable->Column(n).ColType();
            if (rField.IsNull())
                vCells.emplace_back();   // a number nobody has, or an amount a line leaves out
            else if (eType == QRCT_VARSTR)
                vCells.emplace_back(std::string(rField.GetString()));
            else if (eType == QRCT_INT)
                vCells.emplace_back(int64_t{rField.GetInt()});
            else
                vCells.emplace_back(rField.GetDouble());
        }
        return vCells;
    };
    // The total is recognised by its address, so the rows passed in must be those of this report's
    // own table. It is left out here and set below, once, even if the caller did not pass it.
    for (const CRow* pRow : vRows)
        if (pRow != m_pTotal)
            oSheet.AddRow(fnCells(*pRow));
    if (m_pTotal != nullptr)
        oSheet.SetTotal(fnCells(*m_pTotal));
    return oSheet;
}

CSheet CReport::Sheet() const
{
    std::vector<const CRow*> vRows;
    for (int n = 0; n < m_pTable->RowCount(); ++n)
        vRows.push_back(&m_pTable->Row(n));
    return Sheet(vRows);
}
