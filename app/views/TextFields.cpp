/*
 * Moves text between an edit box and a row's field, with the column's length as the limit both
 * ways.
 */
#include "app/views/TextFields.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/gui/EditBox.h"
#include "sash/core/String.h"

int CTextFields::Length(const CRow& oRow, int nColumn)
{
    return oRow.Table().Column(nColumn).Length();
}

void CTextFields::Show(CEditBox& rEdit, const CRow& oRow, int nColumn)
{
    rEdit.LimitText(Length(oRow, nColumn));
    rEdit.Text(oRow[nColumn].GetString());
}

void CTextFields::Store(CRow& oRow, int nColumn, const CString& strText)
{
    const int nLength = Length(oRow, nColumn);
    // Longer text is cut to fit: with a length of 30, a text of 35 characters keeps its first 30.
    oRow[nColumn] = (strText.Length() > nLength) ? strText.Left(nLength).c_str() : strText.c_str();
}
