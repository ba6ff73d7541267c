// RecordKind: what tells the four record lists with statistics and list
// files apart (members, fixtures, opponents, referees): the list file's
// magic, the noun of its statistic types dialog, its delete-all question
// where its statistic tables are in the club, and its printed form: the
// title and the print column set; and which of the club's lists it shows.
// Constant data only.
#pragma once

#include "app/club/ListSheet.h"

struct GridColumn;
class CStats;
class CStatTypes;
class CTBKDB;

struct RecordKind
{
    const char* pszMagic;                   // the list file's four bytes, "TBKM" ...
    const char* pszNoun;                    // "Member" ...: "Member Statistic Types"
    const char* pszDeleteAll;               // "Delete ALL members?" ...
    CStatTypes& (*pfnTypes)(CTBKDB& rDB);   // the kind's statistic types
    CStats& (*pfnStats)(CTBKDB& rDB);       // the kind's statistics
    const char* pszTitle;                   // "Members" ...: "Print Members"
    int nPrintColumns;                      // the print column set, one per list column
    const GridColumn* pPrintColumns;
    CListSheet::Kind eList;   // the club's list the view shows
};
