/*
 * Checks the exceptions of the two stream kinds: each code must give its fixed message, and an
 * unknown code is reported as a failed check but still yields an exception with that code and an
 * empty text. File messages also contain a path, which CFileException takes from the CFile passed
 * to it, so those tests share a fixture whose file has already failed to open. Memory stream
 * messages need the code alone.
 */
#include "sash/core/File.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStreamException.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The codes are written as plain numbers, so renumbering the constants in the exception classes
// makes these tests fail.
struct MessageCase
{
    int nCode;
    const char* pszText;
};

// A closed file that still remembers the path it last tried.
class FileExceptionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        try
        {
            // The folder does not exist, so Open throws. The exception is dropped because only the
            // path kept in m_oFile is wanted.
            m_oFile.Open("/nonexistent-dir/club.tbk", CStream::GENERIC_READ);
        }
        catch (const CFileException&)
        {
        }
    }

    CFile m_oFile;
};
}   // namespace

TEST_F(FileExceptionTest, EveryCodeHasItsMessageWithThePath)
{
    // Codes 0 to 6 cover the general failures and 10 to 12 particular reasons for a failed open.
    // Texts are compared letter for letter, line breaks included.
    const MessageCase aCases[] = {
        {0, "Failed to open file:\n\n/nonexistent-dir/club.tbk"},
        {1, "Failed to create file:\n\n/nonexistent-dir/club.tbk"},
        {2, "An error occured reading from:\n\n/nonexistent-dir/club.tbk"},
        {3, "An error occured writing to:\n\n/nonexistent-dir/club.tbk"},
        {4, "An error occured seeking in:\n\n/nonexistent-dir/club.tbk"},
        {5, "The file format is incorrect for:\n\n/nonexistent-dir/club.tbk"},
        {6, "The file version is unsupported for:\n\n/nonexistent-dir/club.tbk"},
        {10, "Failed to open file:\n\n/nonexistent-dir/club.tbk\n\nThe file is read-only"},
        {11, "Failed to open file:\n\n/nonexistent-dir/club.tbk\n\nThe file does not exist"},
        {12, "There is not enough memory to open: /nonexistent-dir/club.tbk"},
    };
    for (const MessageCase& c : aCases)
    {
        SCOPED_TRACE(c.nCode);
        const CFileException e(c.nCode, m_oFile);
        EXPECT_EQ(e.ErrorCode(), c.nCode);
        EXPECT_STREQ(e.ErrorText(), c.pszText);
    }
}

TEST_F(FileExceptionTest, ThrowRaisesAFileExceptionCaughtAsAnyStreamFailure)
{
    try
    {
        // BAD_VERSION is code 6. Throw is called on the file, which supplies the path for the
        // message.
        m_oFile.Throw(CFileException::BAD_VERSION);
    }
    catch (const CException& e)
    {
        // The catch takes the base type, so these casts show that the object kept its full type
        // and can be handled at any of the three levels.
        EXPECT_NE(dynamic_cast<const CStreamException*>(&e), nullptr);
        EXPECT_NE(dynamic_cast<const CFileException*>(&e), nullptr);
        EXPECT_EQ(e.ErrorCode(), 6);
        EXPECT_STREQ(e.ErrorText(), "The file version is unsupported for:\n\n/nonexistent-dir/club.tbk");
        // Leaving here marks success; control reaches the FAIL below only when Throw returned
        // normally.
        return;
    }
    FAIL() << "nothing was raised";
}

TEST_F(FileExceptionTest, UnknownCodeIsReportedAndHasNoMessage)
{
    SKIP_WITHOUT_CHECKS();
    // These are the gap between the two groups of codes and one value beyond either end.
    for (int nCode : {-1, 7, 8, 9, 13})
    {
        SCOPED_TRACE(nCode);
        CReportCapture oCapture;
        const CFileException e(nCode, m_oFile);
        EXPECT_TRUE(oCapture.Failed("pszFormat != nullptr"));
        EXPECT_EQ(e.ErrorCode(), nCode);
        EXPECT_STREQ(e.ErrorText(), "");
    }
}

TEST(MemStreamExceptionTest, EveryCodeHasItsMessage)
{
    const MessageCase aCases[] = {
        {0, "An error occured opening a memory stream"},
        {1, "An error occured creating a memory stream"},
        {2, "An error occured reading from a memory stream"},
        {3, "An error occured writing to a memory stream"},
        {4, "An error occured seeking to a memory stream position"},
        {5, "The data format is incorrect in a memory stream"},
        {6, "The data version is unsupported in a memory stream"},
    };
    for (const MessageCase& c : aCases)
    {
        SCOPED_TRACE(c.nCode);
        const CMemStreamException e(c.nCode);
        // Reading through a base reference shows that code and text are available to a handler
        // that knows just CStreamException.
        const CStreamException& oBase = e;
        EXPECT_EQ(oBase.ErrorCode(), c.nCode);
        EXPECT_STREQ(oBase.ErrorText(), c.pszText);
    }
}

TEST(MemStreamExceptionTest, UnknownCodeIsReportedAndHasNoMessage)
{
    SKIP_WITHOUT_CHECKS();
    // Code 10 has a message for files but none here, so the two tables must stay separate.
    for (int nCode : {-1, 7, 10})
    {
        SCOPED_TRACE(nCode);
        CReportCapture oCapture;
        const CMemStreamException e(nCode);
        EXPECT_TRUE(oCapture.Failed("pszMessage != nullptr"));
        EXPECT_STREQ(e.ErrorText(), "");
    }
}

TEST(MemStreamExceptionTest, CopiesKeepCodeAndText)
{
    // The original and the copy must both own or share a valid text; the copy is checked for code
    // and message alike.
    const CMemStreamException e(2);
    const CMemStreamException oCopy = e;
    EXPECT_EQ(oCopy.ErrorCode(), 2);
    EXPECT_STREQ(oCopy.ErrorText(), "An error occured reading from a memory stream");
}
