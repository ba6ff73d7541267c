/*
 * Turns a list of conflicts into English sentences that tell the user which record someone else
 * changed or deleted. The constructor writes one sentence for each conflict while it has the
 * database at hand; Text later only joins the finished ones. Sentence finds the row and picks the
 * wording, and RecordName supplies the record's name. RecordName chooses by table and calls itself
 * for lines and statistics, which are named after their item or owner.
 */
#include "app/clubdb/ClubConflicts.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"

#include <cstring>

namespace
{
// The noun each table's records go by, and the columns that name one.
struct Noun
{
    // Must equal the table's Name() exactly, case included.
    const char* pszTable;
    const char* pszNoun;
    int nFirst;    // a text column, or -1
    int nSecond;   // a second one joined as "first, second"-reversed names are, or -1
};

// Tables that RecordName handles in branches of their own, such as fixtures and team sheets, are
// not listed.
const Noun s_aNouns[] = {
    {"Members", "member", CMembers::FORENAME, CMembers::SURNAME},
    {"Referees", "referee", CReferees::FORENAME, CReferees::SURNAME},
    {"Opponents", "opponent", COpponents::NAME, -1},
    {"BalanceSheet", "balance-sheet item", CBalSheet::NAME, -1},
    {"Accounts", "account", CAccounts::NAME, -1},
    {"BalanceSheetItemTypes", "item type", 1, -1},
    {"ExpenseTypes", "expense type", 1, -1},
    {"MemStatTypes", "member statistic type", 1, -1},
    {"FixStatTypes", "fixture statistic type", 1, -1},
    {"OppStatTypes", "opponent statistic type", 1, -1},
    {"RefStatTypes", "referee statistic type", 1, -1},
    {"AcctTrans", "account transaction", CAcctTrans::DESCRIPTION, -1},
};
}   // namespace

CClubConflicts::CClubConflicts(CTBKDB& rDB, std::vector<SQLConflict> vConflicts) : m_vConflicts(std::move(vConflicts))
{
    // Reads the member, because the parameter has been moved from.
    for (const SQLConflict& rConflict : m_vConflicts)
        m_vTexts.Add(Sentence(rDB, rConflict));
}

CString CClubConflicts::Text() const
{
    CString strText;
    // The line break goes in front of each sentence but the first, so the text does not end with
    // one.
    for (const CString* pText : m_vTexts)
        strText += (strText.Empty() ? "" : "\n") + *pText;
    return strText;
}

// Gives the name without a leading "The", which the sentence adds. pRow may be null; the name then
// falls back on iKey.
CString CClubConflicts::RecordName(CTBKDB& rDB, const CTable& rTable, const CRow* pRow, int iKey)
{
    CString strName;
    if (&rTable == &rDB.m_oClubDetails)
        return "club's details";
    if (&rTable == &rDB.m_oSubs || &rTable == &rDB.m_oExpenses)
    {
        // iKey is the item's ID here, not a line's, as an item's lines are named as a group. If
        // the item is gone, the result is like "expense lines of the balance-sheet item 3".
        const CRow* pItem = rDB.m_oBalanceSheet.SelectRow(CBalSheet::ID, CValue(iKey));
        return CString(&rTable == &rDB.m_oSubs ? "subscription lines of the " : "expense lines of the ") +
               RecordName(rDB, rDB.m_oBalanceSheet, pItem, iKey);
    }
    // iKey is the owner's ID, looked up in column 0 of the owner table; a missing owner is passed
    // on as null and named by number.
    if (CTable* pOwners = rDB.StatsOwners(rTable))
        return "statistics of the " + RecordName(rDB, *pOwners, pOwners->SelectRow(0, CValue(iKey)), iKey);
    if (&rTable == &rDB.m_oFixtures || &rTable == &rDB.m_oTeamSels)
    {
        const bool bFixture = &rTable == &rDB.m_oFixtures;
        strName = bFixture ? "fixture" : "team sheet";
        if (pRow == nullptr)
        {
            strName.Format("%s %d", bFixture ? "fixture" : "team sheet", iKey);
            return strName;
        }
        // The columns come from two unrelated enums, so both arms are cast to int.
        const int nDate = bFixture ? static_cast<int>(CFixtures::DATE) : static_cast<int>(CTeamSels::DATE);
        const int nAgainst = bFixture ? static_cast<int>(CFixtures::AWAY_TEAM) : static_cast<int>(CTeamSels::OPPONENTS);
        strName += CString(" of ") + FormatDate(*pRow, nDate);
        const char* pszAgainst = (*pRow)[nAgainst].GetString();
        // A fixture always shows both teams; a team sheet with no opponents entered ends at its
        // date.
        if (bFixture)
            strName += CString(" (") + (*pRow)[CFixtures::HOME_TEAM].GetString() + " v " + pszAgainst + ")";
        else if (*pszAgainst != '\0')
            strName += CString(" against ") + pszAgainst;
        return strName;
    }
    for (const Noun& rNoun : s_aNouns)
    {
        if (std::strcmp(rNoun.pszTable, rTable.Name()) != 0)
            continue;
        strName = rNoun.pszNoun;
        // A name is given without the number. With no row or an empty first text, the search ends
        // and the number follows the noun, as in "account 7".
        if (pRow != nullptr && rNoun.nFirst != -1 && *(*pRow)[rNoun.nFirst].GetString() != '\0')
            return strName + " " +
                   (rNoun.nSecond == -1 ? CString((*pRow)[rNoun.nFirst].GetString())
                                        : FormatName(*pRow, rNoun.nFirst, rNoun.nSecond, true));
        break;
    }
    // A table without a noun is still named, by its table name and the key.
    if (strName.Empty())
        strName = CString("row of ") + rTable.Name();
    CString strKey;
    strKey.Format(" %d", iKey);
    return strName + strKey;
}

// A referee with key 4, no row to be found and the kind DELETED gives "The referee 4 was deleted
// by someone else since you opened the club."
CString CClubConflicts::Sentence(CTBKDB& rDB, const SQLConflict& rConflict)
{
    const CTable& rTable = *rConflict.pTable;
    // Tables without an identity column have no single row to look up by key.
    const CRow* pRow = rTable.IdentityColumn() == -1
                           ? nullptr
                           : rTable.SelectRow(rTable.IdentityColumn(), CValue(rConflict.iKey));
    // A record no longer in this club can still be named from the other side's copy.
    if (pRow == nullptr)
        pRow = rConflict.pTheirs.get();
    const CString strName = RecordName(rDB, rTable, pRow, rConflict.iKey);
    // The lines of an item and an owner's statistics are many.
    const bool bMany = rTable.IdentityColumn() == -1 && &rTable != &rDB.m_oClubDetails;
    const char* pszWas = bMany ? "were" : "was";
    CString strText;
    // Tested before the kind, so a reference to a deleted record gets this sentence whatever eKind
    // says.
    if (rConflict.pMissingTable != nullptr)
    {
        // The record was deleted here, so no row is passed and it is named by its number.
        const CString strMissing = RecordName(rDB, *rConflict.pMissingTable, nullptr, rConflict.iMissingKey);
        strText.Format("The %s %s changed by someone else to refer to the %s, which you deleted.", strName.c_str(),
                       pszWas, strMissing.c_str());
        return strText;
    }
    switch (rConflict.eKind)
    {
    case SQLConflict::EKind::CHANGED:
        strText.Format("The %s %s changed by someone else since you opened the club.", strName.c_str(), pszWas);
        break;
    case SQLConflict::EKind::DELETED:
        strText.Format("The %s %s deleted by someone else since you opened the club.", strName.c_str(), pszWas);
        break;
    case SQLConflict::EKind::DELETED_HERE:
        strText.Format("The %s, which you deleted, %s changed by someone else since you opened the club.",
                       strName.c_str(), pszWas);
        break;
    }
    return strText;
}
