// RecordKind: what tells the four record lists with statistics and list
// files apart (members, fixtures, opponents, referees): the list file's
// magic, the noun of its statistic types dialog, its delete-all question
// and where its statistic tables are in the club. Constant data only.
#pragma once

class CStats;
class CStatTypes;
class CTBKDB;

struct RecordKind
{
    const char* pszMagic;                 // the list file's four bytes, "TBKM" ...
    const char* pszNoun;                  // "Member" ...: "Member Statistic Types"
    const char* pszDeleteAll;             // "Delete ALL members?" ...
    CStatTypes& (*pfnTypes)(CTBKDB& rDB); // the kind's statistic types
    CStats& (*pfnStats)(CTBKDB& rDB);     // the kind's statistics
};
