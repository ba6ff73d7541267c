// The numbers of the treasurer's dialog templates (the balance-sheet item
// sheet and its line dialogs, the expense types, the account sheet) and of
// the controls on them, shared by the dialogs, their templates and the tests
// that drive them. Holds nothing.
#pragma once

// Dialog templates.
enum
{
    IDD_BALSHT_ITEM_PAGE = 5009,   // an item's name, date and type
    IDD_MEMBER_SUBS = 5010,        // one member's fee and payment
    IDD_INCOME_PAGE = 5017,        // an item's income
    IDD_EXPENSES_PAGE = 5018,      // an item's expenditure
    IDD_EXPENSE_ITEM = 5021,       // one expense
    IDD_ACCOUNT_PAGE = 5022,       // an account's name, kind and balance
    IDD_EXPENSE_TYPES = 5023,      // the expense types
    IDD_EXPENSE_TYPE = 5024,       // one expense type

    // The treasurer's books, numbered apart from the first dialogs.
    IDD_ADD_MEMBERS = 6201,      // subscription lines for many members at once
    IDD_TRANSACTION = 6202,      // one transaction of an account
    IDD_RECONCILE = 6203,        // an account against the bank's statement
    IDD_PERIOD = 6204,           // the dates of the income and expenditure
    IDD_STATEMENT_PREVIEW = 6205   // what a bank statement's import will add
};

// Controls.
enum
{
    // The item details page.
    IDC_ITEM_DATE = 1014,
    IDC_ITEM_TYPE = 1022,
    IDC_ITEM_NAME = 1034,

    // The income page.
    IDC_INC_ADD = 1011,
    IDC_INC_EDIT = 1012,
    IDC_INC_DELETE = 1013,
    IDC_INC_AMOUNT = 1037,
    IDC_INC_LIST = 1038,
    IDC_INC_NONE = 1049,
    IDC_INC_FIXED = 1050,
    IDC_INC_PLAYERS = 1051,
    IDC_INC_ADD_MEMBERS = 6210,

    // The expenses page.
    IDC_EXP_ADD = 1015,
    IDC_EXP_EDIT = 1016,
    IDC_EXP_DELETE = 1017,
    IDC_EXP_AMOUNT = 1041,
    IDC_EXP_LIST = 1042,
    IDC_EXP_NONE = 1052,
    IDC_EXP_FIXED = 1053,
    IDC_EXP_VARIOUS = 1054,

    // The member's subs and the expense dialogs.
    IDC_LINE_PAID = 1038,
    IDC_SUBS_MEMBER = 1045,
    IDC_SUBS_FEE = 1046,
    IDC_EXPENSE_TYPE = 1069,

    // The expense types and one type.
    IDC_ETYPE_NAME = 1034,
    IDC_ETYPE_DEFAULT = 1035,

    // The account page.
    IDC_ACCT_NAME = 1034,
    IDC_ACCT_FIXED = 1071,
    IDC_ACCT_TRANSACTIONAL = 1072,
    IDC_ACCT_BALANCE = 1073,
    IDC_ACCT_TRANS = 1074,
    IDC_ACCT_ADD = 1064,
    IDC_ACCT_EDIT = 1065,
    IDC_ACCT_DELETE = 1075,

    // Adding members.
    IDC_ADDM_TEAM = 6220,
    IDC_ADDM_AGE = 6221,
    IDC_ADDM_STATUS = 6222,
    IDC_ADDM_LIST = 6223,
    IDC_ADDM_ALL = 6224,
    IDC_ADDM_COUNT = 6225,
    IDC_ADDM_FEE = 6226,
    IDC_ADDM_PAID = 6227,

    // The period of the income and expenditure.
    IDC_PERIOD_FROM = 6240,
    IDC_PERIOD_TO = 6241,

    // The preview of a bank statement.
    IDC_STMT_SUMMARY = 6250,
    IDC_STMT_COLUMNS = 6251,
    IDC_STMT_REFUSED = 6252,
    IDC_STMT_LINES = 6253,
    IDC_STMT_BALANCE = 6254,

    // One transaction.
    IDC_TRANS_DATE = 6260,
    IDC_TRANS_DESCRIPTION = 6261,
    IDC_TRANS_REFERENCE = 6262,
    IDC_TRANS_IN = 6263,
    IDC_TRANS_OUT = 6264,
    IDC_TRANS_CLEARED = 6265,
    IDC_TRANS_NOTES = 6266,

    // The account page's further buttons and its reconciling.
    IDC_ACCT_IMPORT = 6270,
    IDC_ACCT_RECONCILE = 6271,
    IDC_ACCT_CLEARED = 6272,   // the cleared balance under the list
    IDC_REC_STATEMENT = 6280,
    IDC_REC_LIST = 6281,
    IDC_REC_CLEARED = 6282,
    IDC_REC_DIFFERENCE = 6283,
    IDC_REC_STATE = 6284
};
