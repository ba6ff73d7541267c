// CStatementTransfer: a bank statement's CSV file chosen by the user, read
// against an account's lines and shown in its preview: what the account
// sheet and the accounts list share before either applies it to its table
// of transactions. Holds nothing.
#pragma once

#include <vector>

class CRow;
class CStatementImport;
class CWnd;

class CStatementTransfer
{
public:
    CStatementTransfer() = delete;

    // Asks for the file, prepares rImport against the account's rows (in
    // the ledger's order) and shows the preview; true when the user chose to
    // import. A file that cannot be read or taken is said over rParent.
    static bool Prepare(CWnd& rParent, const char* pszAccount, const std::vector<CRow*>& vRows,
                        CStatementImport& rImport);
};
