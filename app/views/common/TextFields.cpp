/*
 * Moves text between a row's columns and the controls that edit them: Show and Select put a
 * column's text into a box or a list, and Store writes a text back. Show and Store take their
 * limit from Length.
 */
#include "app/views/common/TextFields.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/String.h"
#include "sash/core/Utf8.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/EditBox.h"

#include <string>

int CTextFields::Length(const CRow& rRow, int nColumn)
{
    return rRow.Table().Column(nColumn).Length();
}

void CTextFields::Show(CEditBox& rEdit, const CRow& rRow, int nColumn)
{
    rEdit.LimitText(Length(rRow, nColumn));
    rEdit.Text(rRow[nColumn].GetString());
}

void CTextFields::Select(CComboBox& rList, const CRow& rRow, int nColumn)
{
    Select(rList, rRow[nColumn].GetString());
}

void CTextFields::Select(CComboBox& rList, const char* pszText)
{
    // -1 means not found yet, so the loop ends at the first match. With "Cup" listed, "cup" does
    // not match and gets an entry of its own.
    int nItem = -1;
    for (int n = 0; n < rList.Count() && nItem < 0; ++n)
        if (rList.ItemText(n) == pszText)
            nItem = n;
    if (nItem < 0)
        nItem = rList.Add(pszText);
    rList.CurSel(nItem);
}

// Cut, when it must be, after the column's last character, never inside one.
void CTextFields::Store(CRow& rRow, int nColumn, const CString& strText)
{
    rRow[nColumn] = std::string(CUtf8::Left(strText.c_str(), Length(rRow, nColumn))).c_str();
}
