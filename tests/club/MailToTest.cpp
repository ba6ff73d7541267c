#include "app/club/MailTo.h"

#include <gtest/gtest.h>

TEST(MailToTest, OneRecipientInTheAddressSeveralInBcc)
{
    CMailTo oOne;
    EXPECT_EQ(oOne.Url(), "");
    ASSERT_TRUE(oOne.Add("ann@club.org", "Ann Able"));
    EXPECT_EQ(oOne.Url(), "mailto:ann%40club.org");
    EXPECT_EQ(oOne.Notice(), "");

    CMailTo oThree;
    for (const char* psz : {"ann@club.org", "bob.jones@mail.example", "cy+squad@x.org", "ann@club.org"})
        EXPECT_TRUE(oThree.Add(psz, "someone"));
    EXPECT_EQ(oThree.Count(), 3);   // the same address once
    EXPECT_EQ(oThree.Url(), "mailto:?bcc=ann%40club.org,bob.jones%40mail.example,cy%2Bsquad%40x.org");
    // The same addresses for a mail program's address line, as they stand.
    EXPECT_EQ(oThree.AddressLine(), "ann@club.org, bob.jones@mail.example, cy+squad@x.org");
    EXPECT_EQ(oOne.AddressLine(), "ann@club.org");
    EXPECT_EQ(CMailTo().AddressLine(), "");
}

TEST(MailToTest, NothingOutsideTheStoredAddressesReachesTheUrl)
{
    // A stored text that tries to add a header or a body stays inside its
    // own, encoded address; one that would be a second recipient once
    // decoded is no address at all.
    CMailTo oMail;
    ASSERT_TRUE(oMail.Add("a@b.org?cc=boss&body=hi", "Al"));
    for (const char* psz : {"c@d.org,e@f.org", "evil@x.org,a", "evil@x.org;a", "evil@x.org a", "evil@x.org\ta"})
        EXPECT_FALSE(oMail.Add(psz, "Ed Smith")) << psz;
    const std::string strUrl = oMail.Url();
    EXPECT_EQ(strUrl, "mailto:a%40b.org%3Fcc%3Dboss%26body%3Dhi");
    EXPECT_EQ(strUrl.find('&'), std::string::npos);
    EXPECT_EQ(strUrl.find('?', 8), std::string::npos);
}

// Every refusal names its reason; the first that applies, the characters
// before the form.
TEST(MailToTest, TextsThatAreNoAddressAreRefusedWithTheirReason)
{
    const struct
    {
        const char* pszText;
        const char* pszFault;
    } aCases[] = {
        {"ann", "it has no @"},
        {"@club.org", "it has nothing before the @"},
        {"ann@", "it has nothing after the @"},
        {"a@b@c", "it holds more than one @"},
        {"ann smith@club.org", "it holds a space"},
        {"evil@x.org,a", "it holds a comma"},
        {"c@d.org,e@f.org", "it holds a comma"},
        {"evil@x.org;a@y.org", "it holds a semicolon"},
        {"a@b\r\nBcc: x@y", "it holds a control character"},
        {"a\x7F@b.org", "it holds a control character"},
        {"ann@club.org", ""},
        {"o'neil+été@club.org", ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(CMailTo::Fault(c.pszText), c.pszFault);
        EXPECT_EQ(CMailTo::IsAddress(c.pszText), *c.pszFault == '\0');
        CMailTo oMail;
        EXPECT_EQ(oMail.Add(c.pszText, "Ed Smith"), *c.pszFault == '\0');
        EXPECT_EQ(oMail.Empty(), *c.pszFault != '\0');
    }
}

// The notice names who has no address and, for each refused one, why.
TEST(MailToTest, TheNoticeNamesWhoIsNotWrittenToAndWhy)
{
    CMailTo oMail;
    EXPECT_TRUE(oMail.Add("ann@club.org", "Ann Able"));
    EXPECT_FALSE(oMail.Add("", "Ned Nomail"));
    EXPECT_FALSE(oMail.Add("evil@x.org,a", "Ed Smith"));
    oMail.AddMissing("Rovers");
    EXPECT_FALSE(oMail.Add("bob@x.org\x01", "Bob Cole"));
    EXPECT_EQ(oMail.Notice(), "No e-mail address is stored for:\n"
                              "\n"
                              "Ned Nomail\n"
                              "Rovers\n"
                              "\n"
                              "The e-mail address of Ed Smith is not valid: it holds a comma.\n"
                              "The e-mail address of Bob Cole is not valid: it holds a control character.");
    EXPECT_EQ(oMail.Url(), "mailto:ann%40club.org");

    CMailTo oRefusedOnly;
    EXPECT_FALSE(oRefusedOnly.Add("ann smith@club.org", "Ann Smith"));
    EXPECT_EQ(oRefusedOnly.Notice(), "The e-mail address of Ann Smith is not valid: it holds a space.");
    EXPECT_TRUE(oRefusedOnly.Empty());
}

// A subject and a text follow the address as header fields, their UTF-8
// bytes percent-encoded, every line break as CR LF; nothing in them can add
// a field or a recipient.
TEST(MailToTest, SubjectAndTextAreEncodedAsUtf8)
{
    CMailTo oOne;
    oOne.Add("ann@club.org", "Ann Able");
    oOne.Message("Owed to Hartley & Co", "Total: £5.00\nPaid?\r\nbcc=x@y.org&cc=z");
    EXPECT_EQ(oOne.Url(), "mailto:ann%40club.org?subject=Owed%20to%20Hartley%20%26%20Co"
                          "&body=Total%3A%20%C2%A35.00%0D%0APaid%3F%0D%0Abcc%3Dx%40y.org%26cc%3Dz");

    CMailTo oMany;
    oMany.Add("ann@club.org", "Ann Able");
    oMany.Add("bob@club.org", "Bob Cole");
    oMany.Message("Subs", "");
    EXPECT_EQ(oMany.Url(), "mailto:?bcc=ann%40club.org,bob%40club.org&subject=Subs");

    CMailTo oNobody;
    oNobody.Message("Subs", "Text");
    EXPECT_EQ(oNobody.Url(), "");
    EXPECT_EQ(CMailTo::EncodeText("a\rb\r\n\nc"), "a%0D%0Ab%0D%0A%0D%0Ac");
}
