/*
 * Gathers one member's subscription lines, joined to their balance-sheet items, into a list sorted
 * by date, and words it as a letter. The constructor does all the searching; the totals and
 * MailText() then work from the list alone, so later changes to the lines do not show. The
 * member's row is held by reference and MailText() reads the forename from it, so the row must
 * outlive the statement.
 */
#include "app/club/MemberStatement.h"

#include "app/club/Display.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"

#include <algorithm>

namespace
{
constexpr unsigned DAY_FORMAT = CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR;

std::string ClubName(const CTBKDB& rDB)
{
    const CClubDetails& rDetails = rDB.m_oClubDetails;
    const std::string strName = rDetails.RowCount() > 0 ? rDetails.Row(0)[CClubDetails::NAME].GetString() : "";
    // The fallback keeps sentences such as "Subscriptions owed to the club" readable when no name
    // is stored.
    return strName.empty() ? "the club" : strName;
}

std::string Money(int64_t nPence)
{
    // CMoney::Format() takes an int, so a larger sum is pinned to the int limits instead of
    // wrapping round.
    return CMoney::Format(CMoney::Clamp(nPence)).c_str();
}
}   // namespace

CMemberStatement::CMemberStatement(const CTBKDB& rDB, const CRow& rMember)
    : m_rMember(rMember), m_strName(FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, false)),
      m_strClub(ClubName(rDB).c_str())
{
    ASSERT(&rMember.Table() == &rDB.m_oMembers);
    const int iMemberID = rMember[CMembers::ID].GetInt();
    const CSubs& rSubs = rDB.m_oSubs;
    for (int n = 0; n < rSubs.RowCount(); ++n)
    {
        const CRow& rLine = rSubs.Row(n);
        if (rLine[CSubs::MEMBER_ID].GetInt() != iMemberID)
            continue;
        const CRow* pItem = rDB.m_oBalanceSheet.SelectRow(CBalSheet::ID, rLine[CSubs::ITEM_ID]);
        // A line whose item is not in the balance sheet has no name or date to show; it is left
        // out of the list and therefore of the totals too.
        if (pItem == nullptr)
            continue;
        m_vItems.push_back({(*pItem)[CBalSheet::NAME].GetString(),
                            static_cast<int32_t>((*pItem)[CBalSheet::DATE].GetTimeT()), rLine[CSubs::FEE].GetInt(),
                            rLine[CSubs::PAID].GetInt()});
    }
    // The stable sort keeps items of the same date in the order of their subscription lines.
    std::stable_sort(m_vItems.begin(), m_vItems.end(),
                     [](const Item& r1, const Item& r2) { return r1.tDate < r2.tDate; });
}

int64_t CMemberStatement::TotalFee() const
{
    // Summed in 64 bits, since many int amounts together can exceed an int.
    int64_t nSum = 0;
    for (const Item& rItem : m_vItems)
        nSum += rItem.nFee;
    return nSum;
}

int64_t CMemberStatement::TotalPaid() const
{
    int64_t nSum = 0;
    for (const Item& rItem : m_vItems)
        nSum += rItem.nPaid;
    return nSum;
}

std::string CMemberStatement::Subject(const CTBKDB& rDB)
{
    return "Subscriptions owed to " + ClubName(rDB);
}

std::string CMemberStatement::MailText(const CDate& rToday) const
{
    const std::string strForename = m_rMember[CMembers::FORENAME].GetString();
    std::string strText = "Dear " + (strForename.empty() ? std::string(m_strName) : strForename) + ",\n\n";
    strText += "Here is your statement of subscriptions with " + std::string(m_strClub) + " on " +
               rToday.Format(DAY_FORMAT).c_str() + ".\n\n";
    for (const Item& rItem : m_vItems)
    {
        // One operand is widened first, so the subtraction is done in 64 bits. A fee of 4500 with
        // 2000 paid leaves 2500 and reads ", owed 25.00"; a fee of 2000 with 2500 paid leaves -500
        // and reads ", in credit 5.00". A settled item gets neither ending.
        const int64_t nOwed = int64_t{rItem.nFee} - rItem.nPaid;
        strText += std::string(rItem.strName) + " (" + CLocalCalendar::ToDate(rItem.tDate).Format(DAY_FORMAT).c_str() +
                   "): fee " + Money(rItem.nFee) + ", paid " + Money(rItem.nPaid);
        strText += nOwed > 0 ? ", owed " + Money(nOwed) : nOwed < 0 ? ", in credit " + Money(-nOwed) : "";
        strText += "\n";
    }
    if (m_vItems.empty())
        strText += "You have no subscriptions with the club.\n";
    const int64_t nOwed = Owed();
    strText += "\n";
    // The sign picks the wording and the amount is negated for a credit, so no minus sign is
    // printed.
    strText += nOwed > 0   ? "Total owed: £" + Money(nOwed) + "\n\nPlease pay the treasurer when you can.\n"
               : nOwed < 0 ? "You are in credit by £" + Money(-nOwed) + ".\n"
                           : "You owe the club nothing.\n";
    strText += "\n" + std::string(m_strClub) + "\n";
    return strText;
}

std::string CMemberStatement::GeneralText(const CTBKDB& rDB)
{
    const std::string strClub = ClubName(rDB);
    return "Dear members,\n\nOur records show that you owe " + strClub +
           " subscriptions. Please pay the treasurer when you can, or ask for a statement of what you owe.\n\n" +
           strClub + "\n";
}
