// CMemberStatement: one member's account with the club: every balance-sheet
// item he has a subscription line on, by date, with the fee, what he paid
// and the balance, and what he owes altogether; as the text of a message to
// him (with its subject) and as a report to show and print. Built from the
// club once; holds copies of the names and amounts.
#pragma once

#include "app/club/Debtors.h"
#include "sash/core/Date.h"
#include "sash/core/String.h"

#include <cstdint>
#include <string>
#include <vector>

class CRow;
class CTBKDB;

class CMemberStatement
{
public:
    // An item with the member's fee and what he paid towards it.
    using Item = CDebtors::Item;

    // REQUIRES: rMember is a row of rDB's Members
    CMemberStatement(const CTBKDB& rDB, const CRow& rMember);

    const CRow& Member() const { return m_rMember; }
    // "Ann Smith"
    const CString& Name() const { return m_strName; }
    const CString& Club() const { return m_strClub; }
    const std::vector<Item>& Items() const { return m_vItems; }
    int64_t TotalFee() const;
    int64_t TotalPaid() const;
    // The fees less what was paid: above zero the member owes, below he is
    // in credit.
    int64_t Owed() const { return TotalFee() - TotalPaid(); }

    // "Subscriptions owed to <club>" (the club's name, or "the club").
    static std::string Subject(const CTBKDB& rDB);
    // The statement as the text of a message to the member on rToday, in
    // the program's text, lines ended by "\n".
    std::string MailText(const CDate& rToday) const;
    // The text of one message to many members, each told to ask for their
    // own statement; no one's figures are in it.
    static std::string GeneralText(const CTBKDB& rDB);

private:
    const CRow& m_rMember;    // the club's; not owned
    CString m_strName;
    CString m_strClub;
    std::vector<Item> m_vItems;   // by date
};
