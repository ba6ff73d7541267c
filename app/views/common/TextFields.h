// CTextFields: the link between a row's text columns and the text boxes and
// lists that edit them: a box is limited to its column's length, so what the
// user types always fits the column it is stored in. Holds nothing.
#pragma once

class CComboBox;
class CEditBox;
class CRow;
class CString;

class CTextFields
{
public:
    CTextFields() = delete;

    // The characters the text column holds.
    // REQUIRES: nColumn is a column of rRow's table
    static int Length(const CRow& rRow, int nColumn);

    // Limits the box to the column's length and shows the column's text.
    static void Show(CEditBox& rEdit, const CRow& rRow, int nColumn);
    // Writes a text into the column (an unchanged text is not a change),
    // cut to the column's length: a list's entry can be longer than the
    // column its choice is stored in (a referee's two names and the space).
    // Selects the list's entry that is exactly the column's text (the
    // list's own search ignores case, and a record keeps the spelling it
    // was stored with), adding it first when there is none, so that a
    // renamed or deleted name still shows.
    static void Select(CComboBox& rList, const CRow& rRow, int nColumn);
    // The same for a text of its own.
    static void Select(CComboBox& rList, const char* pszText);
    static void Store(CRow& rRow, int nColumn, const CString& strText);
};
