// A club file read on a thread of its own while the program starts: handed
// over when the same file is opened unchanged, refused otherwise; handed over
// early, as soon as its members are in, with the rest read into it after.
#include "app/club/ClubPreload.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"
#include "sash/core/File.h"
#include "support/TempDir.h"
#include "support/Version1Clubs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

namespace
{
class ClubPreloadTest : public testing::Test
{
protected:
    ClubPreloadTest() : m_strClub(m_oDir.File("club.tbk")) { SaveClub(m_strClub, {"Ann", "Bob"}); }

    static void SaveClub(const std::string& strPath, std::initializer_list<const char*> lNames)
    {
        CTBKDB oDB;
        CClubTestData oData(oDB);
        for (const char* pszName : lNames)
            oData.AddMember(pszName, "Smith");
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(oDB, oFile);
        oFile.Close();
    }

    CTempDir m_oDir;
    std::string m_strClub;
};

// Holds the preload's thread once it has read the members, until released.
class CMembersHold
{
public:
    CMembersHold()
    {
        CClubPreload::TEST_s_fnMembersRead = [this] { m_oReleased.get_future().wait(); };
    }
    ~CMembersHold()
    {
        Release();
        CClubPreload::TEST_s_fnMembersRead = nullptr;
    }
    void Release()
    {
        if (!m_bReleased)
            m_oReleased.set_value();
        m_bReleased = true;
    }

private:
    std::promise<void> m_oReleased;
    bool m_bReleased = false;
};

// A club with rows in the tables after the members: a balance-sheet item
// with its subscription line, and an account.
void SaveFullClub(const std::string& strPath)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    const CRow& rAnn = oData.AddMember("Ann", "Smith");
    oData.AddMember("Bob", "Jones");
    oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rAnn, 500, 200}});
    oData.AddAccount("Bank", 12000);
    CFile oFile;
    oFile.Create(strPath.c_str());
    CClubFile::Write(oDB, oFile);
    oFile.Close();
}

TEST_F(ClubPreloadTest, TheFileReadIsHandedOverOnceByAnyPathToIt)
{
    const std::string strOther = m_oDir.File("link.tbk");
    std::filesystem::create_symlink(m_strClub, strOther);
    for (const std::string& strTaken : {m_strClub, strOther, m_oDir.File("./club.tbk")})
    {
        SCOPED_TRACE(strTaken);
        CClubPreload oPreload(m_strClub.c_str());
        std::unique_ptr<CTBKDB> pDB = oPreload.Take(strTaken.c_str());
        ASSERT_NE(pDB, nullptr);
        EXPECT_EQ(pDB->m_oMembers.RowCount(), 2);
        ExpectSound(*pDB);
        EXPECT_EQ(oPreload.Take(strTaken.c_str()), nullptr);   // once
    }
}

// A club of either version is handed over with the version of its file.
TEST_F(ClubPreloadTest, TheFilesVersionComesWithTheClub)
{
    const std::string strOld = m_oDir.File("old.tbk");
    std::filesystem::copy_file(Version1Path("accents", ".tbk"), strOld);
    for (const auto& [strPath, nVersion] :
         {std::pair{strOld, CClubFile::VERSION_1}, std::pair{m_strClub, CClubFile::VERSION}})
    {
        SCOPED_TRACE(strPath);
        CClubPreload oPreload(strPath.c_str());
        uint16_t nRead = 0;
        const std::unique_ptr<CTBKDB> pDB = oPreload.Take(strPath.c_str(), &nRead);
        ASSERT_NE(pDB, nullptr);
        EXPECT_EQ(nRead, nVersion);
        ExpectSound(*pDB);
    }
}

TEST_F(ClubPreloadTest, AnotherOrAChangedOrABadFileIsLeftToTheOpen)
{
    const std::string strOther = m_oDir.File("other.tbk");
    SaveClub(strOther, {"Cy"});
    {
        CClubPreload oPreload(m_strClub.c_str());
        EXPECT_EQ(oPreload.Take(strOther.c_str()), nullptr);
    }
    {
        CClubPreload oPreload(m_strClub.c_str());
        // Replaced after the read began, as a safe save replaces it.
        const std::string strNew = m_oDir.File("new.tbk");
        SaveClub(strNew, {"Ann", "Bob", "Cy"});
        std::filesystem::rename(strNew, m_strClub);
        EXPECT_EQ(oPreload.Take(m_strClub.c_str()), nullptr);
    }
    {
        const std::string strBad = m_oDir.File("bad.tbk");
        std::ofstream(strBad, std::ios::binary) << "not a club file";
        CClubPreload oPreload(strBad.c_str());
        EXPECT_EQ(oPreload.Take(strBad.c_str()), nullptr);
    }
    {
        const std::string strMissing = m_oDir.File("missing.tbk");
        CClubPreload oPreload(strMissing.c_str());
        EXPECT_EQ(oPreload.Take(strMissing.c_str()), nullptr);
    }
    // A preload nobody takes ends with its thread.
    CClubPreload oUntaken(m_strClub.c_str());
}
TEST_F(ClubPreloadTest, TheMembersComeFirstAndTheRestOfTheClubAfter)
{
    SaveFullClub(m_strClub);
    std::unique_ptr<CTBKDB> pWhole;
    {
        CFile oFile;
        oFile.Open(m_strClub.c_str(), CStream::GENERIC_READ);
        pWhole = CClubFile::Read(oFile);
    }
    CMembersHold oHold;
    CClubPreload oPreload(m_strClub.c_str());
    std::unique_ptr<CTBKDB> pDB = oPreload.TakeEarly(m_strClub.c_str(), nullptr);
    ASSERT_NE(pDB, nullptr);
    EXPECT_TRUE(oPreload.Reading());
    EXPECT_EQ(pDB->m_oMembers.RowCount(), 2);
    // Held after the members: the later tables are not read yet.
    EXPECT_EQ(pDB->m_oSubs.RowCount(), 0);
    oHold.Release();
    EXPECT_TRUE(oPreload.Finish());
    EXPECT_FALSE(oPreload.Reading());
    for (int n = 0; n < pWhole->TableCount(); ++n)
    {
        SCOPED_TRACE(pWhole->Table(n).Name());
        EXPECT_EQ(pDB->Table(n).RowCount(), pWhole->Table(n).RowCount());
    }
    EXPECT_EQ(pDB->m_oSubs.RowCount(), 1);
    ExpectSound(*pDB);
}

// A file cut short after its members hands them over, and then says the rest
// could not be read; one cut inside the members hands nothing over.
TEST_F(ClubPreloadTest, AFileCutShortIsHandedOverOnlyAsFarAsItsMembers)
{
    SaveFullClub(m_strClub);
    const auto nSize = std::filesystem::file_size(m_strClub);
    struct Case
    {
        const char* pszName;
        std::uintmax_t nCutTo;
        bool bMembersCome;
    };
    const Case aCases[] = {
        {"cut in the last tables", nSize - 6, true},
        {"cut in the header", 4, false},
        {"cut in the first table", 12, false},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string strCut = m_oDir.File("cut.tbk");
        std::filesystem::copy_file(m_strClub, strCut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(strCut, c.nCutTo);
        CMembersHold oHold;
        CClubPreload oPreload(strCut.c_str());
        std::unique_ptr<CTBKDB> pDB = oPreload.TakeEarly(strCut.c_str(), nullptr);
        EXPECT_EQ(pDB != nullptr, c.bMembersCome);
        oHold.Release();
        if (pDB != nullptr)
        {
            EXPECT_EQ(pDB->m_oMembers.RowCount(), 2);
            EXPECT_FALSE(oPreload.Finish());
        }
    }
}

// The taker is told on the thread when the rest has been read.
TEST_F(ClubPreloadTest, TheEarlyTakerIsToldWhenTheRestIsRead)
{
    SaveFullClub(m_strClub);
    CMembersHold oHold;
    CClubPreload oPreload(m_strClub.c_str());
    std::promise<std::thread::id> oTold;
    std::unique_ptr<CTBKDB> pDB =
        oPreload.TakeEarly(m_strClub.c_str(), [&oTold] { oTold.set_value(std::this_thread::get_id()); });
    ASSERT_NE(pDB, nullptr);
    std::future<std::thread::id> oTeller = oTold.get_future();
    EXPECT_EQ(oTeller.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    oHold.Release();
    EXPECT_NE(oTeller.get(), std::this_thread::get_id());
    EXPECT_TRUE(oPreload.Finish());
}
}   // namespace
