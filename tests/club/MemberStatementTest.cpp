// A member's statement: his items by date with fee, paid and balance, what he
// owes, the text of the message to him whether he owes, is in credit or owes
// nothing, and the report's rows.
#include "app/club/MemberStatement.h"

#include "app/club/MemberStatementReport.h"
#include "club/ClubTestData.h"
#include "sash/core/LocalCalendar.h"

#include <gtest/gtest.h>

namespace
{
time_t Day(int nDay, int nMonth, int nYear)
{
    return static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(nDay, nMonth, nYear)));
}

TEST(MemberStatementTest, ItemsByDateAndTheTextForEachBalance)
{
    CTBKDB oDB;
    oDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "";
    CClubTestData oData(oDB);
    CRow& rAnn = oData.AddMember("Ann", "Smith");
    CRow& rBob = oData.AddMember("", "Jones");
    CRow& rCy = oData.AddMember("Cy", "Ray");
    oData.AddItem("Kit", CBalSheet::FROM_LINES, 0, {{&rAnn, 2000, 2500}, {&rBob, 1000, 1000}})[CBalSheet::DATE] =
        Day(3, 9, 2024);
    oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rAnn, 1000, 0}})[CBalSheet::DATE] = Day(1, 8, 2024);

    const CMemberStatement oAnn(oDB, rAnn);
    ASSERT_EQ(oAnn.Items().size(), 2u);
    EXPECT_STREQ(oAnn.Items()[0].strName, "Subs");
    EXPECT_EQ(oAnn.TotalFee(), 3000);
    EXPECT_EQ(oAnn.TotalPaid(), 2500);
    EXPECT_EQ(oAnn.Owed(), 500);
    // A club with no name is "the club".
    EXPECT_EQ(CMemberStatement::Subject(oDB), "Subscriptions owed to the club");
    const CDate oToday(15, 9, 2024);
    EXPECT_EQ(oAnn.MailText(oToday), "Dear Ann,\n\n"
                                     "Here is your statement of subscriptions with the club on 15/09/2024.\n\n"
                                     "Subs (01/08/2024): fee 10.00, paid 0.00, owed 10.00\n"
                                     "Kit (03/09/2024): fee 20.00, paid 25.00, in credit 5.00\n\n"
                                     "Total owed: £5.00\n\nPlease pay the treasurer when you can.\n\n"
                                     "the club\n");
    // No forename: the name as it stands; paid in full.
    EXPECT_NE(CMemberStatement(oDB, rBob).MailText(oToday).find("Dear Jones,\n"), std::string::npos);
    EXPECT_NE(CMemberStatement(oDB, rBob).MailText(oToday).find("\nYou owe the club nothing.\n"), std::string::npos);
    const std::string strCy = CMemberStatement(oDB, rCy).MailText(oToday);
    EXPECT_NE(strCy.find("You have no subscriptions with the club.\n"), std::string::npos) << strCy;

    oDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Early FC";
    const CMemberStatementReport oReport(oDB, rAnn);
    EXPECT_STREQ(oReport.Title(), "Statement for Ann Smith: owes £5.00");
    ASSERT_EQ(oReport.Table().RowCount(), 3);
    EXPECT_STREQ(oReport.CellText(oReport.Table().Row(1), 4), "5.00");
    EXPECT_STREQ(oReport.CellText(*oReport.TotalRow(), 4), "-5.00");
    EXPECT_EQ(CMemberStatement::Subject(oDB), "Subscriptions owed to Early FC");
    ExpectSound(oDB);
}
}   // namespace
