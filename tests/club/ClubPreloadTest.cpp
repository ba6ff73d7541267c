// A club file read on a thread of its own while the program starts: handed
// over when the same file is opened unchanged, refused otherwise.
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
}   // namespace
