// CNewSeason: next season's club, made from this season's. It carries the
// club details (with the new season's name), the members (all, or only the
// registered ones), the opponents, the referees, every types table with its
// statistic types, and the accounts with their balances (a transactional
// account's as an "Opening balance" transaction on the new season's first
// day, its transactions still open after it); and each member's balance
// comes along as one balance-sheet item, "Brought forward from 2024-25",
// with a subscription line for every member who owes the club or is owed by
// it, so that everyone owes what they owed. Fixtures, team sheets, the
// other items, their lines and the statistics stay behind (the statistics
// of the people carried can come too, for career totals). The records keep
// their identities, so what refers to them still does (a transaction, which
// nothing refers to, is entered anew).
//
// A season runs from 1 July to 30 June (CClubDetails::SeasonStartYear);
// the old club's season is the one its latest fixture or balance-sheet
// item falls in (today's when it has neither). The old club is only read:
// not a value, not a change count of it changes. Refers to the old club,
// which the caller owns and keeps for as long as this object lives.
#pragma once

#include "sash/core/Date.h"
#include "sash/core/String.h"

class CRow;
class CTBKDB;

class CNewSeason
{
public:
    // What carries beyond what always does.
    struct Options
    {
        bool bRegisteredOnly = false;   // only the members marked registered
        bool bKeepStats = false;        // the statistics of the members, opponents and referees carried
    };
    // What the new club holds, for the user to be told.
    struct Carried
    {
        int nMembers = 0;
        int nOpponents = 0;
        int nReferees = 0;
        int nAccounts = 0;       // without TOTAL
        int nBroughtForward = 0;   // members with a balance brought forward
    };

    // The description of the transaction a transactional account opens with.
    static constexpr const char* OPENING_BALANCE = "Opening balance";

    explicit CNewSeason(const CTBKDB& rOld);

    // The old club's season and the next, as "2024-25" and "2025-26".
    const CString& OldSeason() const { return m_strOldSeason; }
    const CString& NewSeason() const { return m_strNewSeason; }
    // The first day of the new season.
    const CDate& FirstDay() const { return m_oFirstDay; }
    // The name of the balance-sheet item that brings the balances forward.
    CString BroughtForwardName() const;

    // Fills rNew, a new club holding only its default rows, with what carries.
    Carried Build(CTBKDB& rNew, const Options& rOptions) const;

    // "2024-25" for the season starting in 2024.
    static CString SeasonName(int nStartYear);

private:
    // The club details with the new season's name, and every types table
    // in place of the new club's defaults (the records refer to them).
    void CarryDetailsAndTypes(CTBKDB& rNew) const;
    // The members, opponents and referees, and their statistics if asked.
    void CarryPeople(CTBKDB& rNew, const Options& rOptions, Carried& rCarried) const;
    // Every account but TOTAL with its balance (a transactional one's
    // through its transactions), then TOTAL; returns how many.
    int CarryAccounts(CTBKDB& rNew) const;
    // A transactional account's transactions in the new club: one cleared
    // "Opening balance" on the first day of what the old season settled
    // (none when that is nothing), then those still open as they are.
    void OpenLedger(CTBKDB& rNew, const CRow& rAccount) const;
    // The item "Brought forward from ..." with a line for every member
    // carried whose balance is not zero; returns how many lines it has.
    int BringBalancesForward(CTBKDB& rNew) const;
    // The latest date of a fixture or an item (not TOTAL), or today.
    static CDate LatestDate(const CTBKDB& rDB);

    const CTBKDB& m_rOld;     // the old club; not owned
    CString m_strOldSeason;   // "2024-25"
    CString m_strNewSeason;   // "2025-26"
    CDate m_oFirstDay;        // 1 July of the new season
};
