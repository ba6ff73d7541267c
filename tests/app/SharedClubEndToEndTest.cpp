// Two copies of the built program, started as two officers start them (on
// the offscreen display, each driven by its test-only script) on one club kept
// in a database: first each changes and saves a different record, and both
// are kept; then both change the same member: the second save is refused,
// the program names the member, the officer takes it from the database and
// saves the other change made meanwhile. Both end with status 0, and the
// database holds every change but the one given up, and is sound.
#include "app/AppRsc.h"
#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "app/clubdb/ClubSQL.h"
#include "app/views/sheets/SheetRsc.h"
#include "club/ClubTestData.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLSource.h"
#include "sash/core/AppDirs.h"
#include "support/QtApp.h"
#include "support/SQLTestDatabase.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr int RUN_LIMIT_MS = 180000;   // a sanitizer build on a busy machine

class CSharedClubEndToEndTest : public testing::TestWithParam<EBackend>
{
protected:
    CSharedClubEndToEndTest() : m_oDatabase(GetParam()) { QtApp(); }

    std::string File(const std::string& strName) const { return m_oDatabase.Dir().File(strName.c_str()); }

    // One officer's program on the database, with its script and settings.
    std::unique_ptr<QProcess> Start(const char* pszWho, const std::string& strScript) const
    {
        const std::string strScriptFile = File(std::string(pszWho) + ".script");
        std::ofstream(strScriptFile) << strScript;
        QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
        oEnv.insert("QT_QPA_PLATFORM", "offscreen");
        oEnv.insert("PITCHLORE_TEST_ONLY_SCRIPT", QString::fromStdString(strScriptFile));
        oEnv.insert(CAppDirs::SETTINGS_DIR_VARIABLE, QString::fromStdString(File(std::string(pszWho) + "-settings")));
        oEnv.insert("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1");
        oEnv.insert("LSAN_OPTIONS", "suppressions=" PITCHLORE_LSAN_SUPP ":print_suppressions=0");
        oEnv.insert("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1");
        auto pProgram = std::make_unique<QProcess>();
        pProgram->setProcessEnvironment(oEnv);
        pProgram->setProcessChannelMode(QProcess::MergedChannels);
        pProgram->start(PITCHLORE_BINARY, {QString::fromStdString(m_oDatabase.Target())});
        return pProgram;
    }

    // The run ended by itself with status 0, reached the last step of its
    // script (File > Exit), failed no check and drew no sanitizer report.
    static void ExpectClean(QProcess& rProgram, const char* pszWho)
    {
        SCOPED_TRACE(pszWho);
        const bool bFinished = rProgram.waitForFinished(RUN_LIMIT_MS);
        if (!bFinished)
        {
            rProgram.kill();
            rProgram.waitForFinished();
        }
        const std::string strOutput = rProgram.readAll().toStdString();
        EXPECT_TRUE(bFinished) << "still running at the limit\n" << strOutput;
        EXPECT_EQ(rProgram.exitStatus(), QProcess::NormalExit) << strOutput;
        EXPECT_EQ(rProgram.exitCode(), 0) << strOutput;
        EXPECT_NE(strOutput.find(": menu File>Exit\n"), std::string::npos) << "the script did not reach its end\n"
                                                                            << strOutput;
        for (const char* pszReport : {"FAILED", "AddressSanitizer", "LeakSanitizer", "runtime error:"})
            EXPECT_EQ(strOutput.find(pszReport), std::string::npos) << pszReport << "\n" << strOutput;
    }

    static const char* PhoneOf(const CTBKDB& rDB, const char* pszSurname)
    {
        for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
            if (std::strcmp(rDB.m_oMembers.Row(n)[CMembers::SURNAME].GetString(), pszSurname) == 0)
                return rDB.m_oMembers.Row(n)[CMembers::STD_PHONE].GetString();
        return "(no such member)";
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CSharedClubEndToEndTest, TwoOfficersSaveDifferentRecordsAndThenTheSameOne)
{
    SKIP_WITHOUT(m_oDatabase);
    {
        CTBKDB oClub;
        CClubTestData oData(oClub);
        oData.AddMember("Ann", "Ashworth");
        oData.AddMember("Tom", "Bamford");
        CClubSQL::Export(oClub, *m_oDatabase.Open());
    }
    const std::string strPhone = std::to_string(IDC_STD_PHONE);
    const auto Signal = [this](const char* pszName) { return "signal " + File(pszName) + "\n"; };
    const auto WaitFor = [this](const char* pszName) { return "wait-for " + File(pszName) + "\n"; };

    // The secretary: Bamford's phone, saved; then Ashworth's, saved first.
    const std::string strSecretary = Signal("secretary-open") + WaitFor("treasurer-open") +
                                     "expect-members 2\n"
                                     "select Bamford, Tom\n"
                                     "dialog ok " + strPhone + "=01632960001\n"
                                     "key Return\n"
                                     "expect-modified 1\n"
                                     "key Ctrl+S\n"
                                     "expect-modified 0\n" +
                                     Signal("secretary-saved") + WaitFor("treasurer-saved") +
                                     "select Ashworth, Ann\n"
                                     "dialog ok " + strPhone + "=01632960002\n"
                                     "key Return\n"
                                     "key Ctrl+S\n"
                                     "expect-modified 0\n"
                                     "expect-members 3\n" +
                                     Signal("secretary-done") + WaitFor("treasurer-done") +
                                     "expect-pending 0\n"
                                     "menu File>Exit\n";
    // The treasurer: a new member, saved after the secretary's save; then
    // Ashworth's phone and another new member: the save is refused, naming
    // Ashworth, who is taken from the database; the new member is saved.
    const std::string strTreasurer =
        Signal("treasurer-open") + WaitFor("secretary-open") +
        "dialog ok " + std::to_string(IDC_LAST_NAME) + "=Dyson " + std::to_string(IDC_FIRST_NAME) + "=Dan\n"
        "key Insert\n"
        "expect-members 3\n" +
        WaitFor("secretary-saved") +
        "key Ctrl+S\n"
        "expect-modified 0\n" +
        Signal("treasurer-saved") + WaitFor("secretary-done") +
        "select Ashworth, Ann\n"
        "dialog ok " + strPhone + "=07700900999\n"
        "key Return\n"
        "dialog ok " + std::to_string(IDC_LAST_NAME) + "=Ellis " + std::to_string(IDC_FIRST_NAME) + "=Eve\n"
        "key Insert\n"
        "answer YES\n"
        "key Ctrl+S\n"
        "expect-message The member Ashworth, Ann was changed by someone else since you opened the club.\n"
        "expect-modified 1\n"
        "key Ctrl+S\n"
        "expect-modified 0\n"
        "expect-members 4\n"
        "expect-pending 0\n" +
        Signal("treasurer-done") + "menu File>Exit\n";

    const std::unique_ptr<QProcess> pSecretary = Start("secretary", strSecretary);
    const std::unique_ptr<QProcess> pTreasurer = Start("treasurer", strTreasurer);
    ExpectClean(*pSecretary, "secretary");
    ExpectClean(*pTreasurer, "treasurer");

    const std::unique_ptr<CTBKDB> pClub = CClubSQL::Import(*m_oDatabase.Open());
    EXPECT_EQ(pClub->m_oMembers.RowCount(), 4);
    EXPECT_STREQ(PhoneOf(*pClub, "Bamford"), "01632960001");
    EXPECT_STREQ(PhoneOf(*pClub, "Ashworth"), "01632960002");   // the treasurer's change given up
    EXPECT_STREQ(PhoneOf(*pClub, "Dyson"), "");
    EXPECT_STREQ(PhoneOf(*pClub, "Ellis"), "");
    ExpectSound(*pClub);
}

INSTANTIATE_TEST_SUITE_P(Databases, CSharedClubEndToEndTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
