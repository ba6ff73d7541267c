// TTextSlots: N text columns of one row edited through N text boxes, the way
// the record pages hold them: a copy of each text from construction, shown
// in its box (limited to its column's length) when the page is made, taken
// back from the box when the page is validated, and written into the row
// only when the page is applied. Owns the copies and the boxes; the row
// belongs to the caller and must outlive the slots.
#pragma once

#include "app/views/common/TextFields.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/String.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

#include <array>
#include <cstddef>

template <std::size_t N>
class TTextSlots
{
public:
    using CInts = std::array<int, N>;
    using CCtrlTable = std::array<CDialog::CtrlEntry, N + 1>;

    // REQUIRES: every column is a text column of rRow
    TTextSlots(CRow& rRow, const CInts& aColumns) : m_oRow(rRow), m_aColumns(aColumns)
    {
        for (std::size_t n = 0; n < N; ++n)
            m_astrTexts[n] = rRow[m_aColumns[n]].GetString();
    }

    CRow& Row() const { return m_oRow; }
    int Column(std::size_t n) const { return m_aColumns[n]; }
    const CString& Text(std::size_t n) const { return m_astrTexts[n]; }

    // The dialog's control table binding control aIDs[n] to box n.
    CCtrlTable CtrlTable(const CInts& aIDs)
    {
        CCtrlTable aTable{};
        for (std::size_t n = 0; n < N; ++n)
            aTable[n] = {aIDs[n], &m_aebBoxes[n]};
        aTable[N] = {0, nullptr};
        return aTable;
    }

    // REQUIRES: the boxes exist (Show and Take)
    void Show()
    {
        for (std::size_t n = 0; n < N; ++n)
        {
            m_aebBoxes[n].LimitText(CTextFields::Length(m_oRow, m_aColumns[n]));
            m_aebBoxes[n].Text(m_astrTexts[n]);
        }
    }
    void Take()
    {
        for (std::size_t n = 0; n < N; ++n)
            m_astrTexts[n] = m_aebBoxes[n].Text();
    }
    void Store() const
    {
        for (std::size_t n = 0; n < N; ++n)
            CTextFields::Store(m_oRow, m_aColumns[n], m_astrTexts[n]);
    }

private:
    CRow& m_oRow;                         // the record edited; not owned
    CInts m_aColumns;                     // its column of each slot
    std::array<CString, N> m_astrTexts;   // the texts as the page holds them
    std::array<CEditBox, N> m_aebBoxes;   // the box of each slot
};
