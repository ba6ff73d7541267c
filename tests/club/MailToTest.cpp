#include "app/club/MailTo.h"

#include <gtest/gtest.h>

TEST(MailToTest, OneRecipientInTheAddressSeveralInBcc)
{
    CMailTo oOne;
    EXPECT_EQ(oOne.Url(), "");
    ASSERT_TRUE(oOne.Add("ann@club.org"));
    EXPECT_EQ(oOne.Url(), "mailto:ann%40club.org");

    CMailTo oThree;
    for (const char* psz : {"ann@club.org", "bob.jones@mail.example", "cy+squad@x.org", "ann@club.org"})
        EXPECT_TRUE(oThree.Add(psz));
    EXPECT_EQ(oThree.Count(), 3);   // the same address once
    EXPECT_EQ(oThree.Url(), "mailto:?bcc=ann%40club.org,bob.jones%40mail.example,cy%2Bsquad%40x.org");
}

TEST(MailToTest, NothingOutsideTheStoredAddressesReachesTheUrl)
{
    // A stored text that tries to add a header, a recipient or a body stays
    // inside its own, encoded address.
    CMailTo oMail;
    ASSERT_TRUE(oMail.Add("a@b.org?cc=boss&body=hi"));
    ASSERT_FALSE(oMail.Add("c@d.org,e@f.org"));   // two addresses in one text are no address
    ASSERT_TRUE(oMail.Add("c@d.org,e"));
    const std::string strUrl = oMail.Url();
    EXPECT_EQ(strUrl, "mailto:?bcc=a%40b.org%3Fcc%3Dboss%26body%3Dhi,c%40d.org%2Ce");
    EXPECT_EQ(strUrl.find('&'), std::string::npos);
    EXPECT_EQ(strUrl.find('?', 8), std::string::npos);
}

TEST(MailToTest, TextsThatAreNoAddressAreRefused)
{
    for (const char* psz : {"", "ann", "@club.org", "ann@", "ann smith@club.org", "a@b@c", "a@b\r\nBcc: x@y"})
    {
        SCOPED_TRACE(psz);
        CMailTo oMail;
        EXPECT_FALSE(oMail.Add(psz));
        EXPECT_TRUE(oMail.Empty());
    }
}
