// The built program run as a user starts it (on the offscreen display),
// driven by the test-only script it honours only when the environment names
// one: the run's status, what it wrote, and a check that it ran clean. For
// the tests that start the program itself; each test keeps its settings,
// script and club files in a temporary folder of its own.
#pragma once

#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "sash/core/AppDirs.h"
#include "sash/core/File.h"
#include "support/QtApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// Long enough for a sanitizer build on a busy machine.
constexpr int RUN_LIMIT_MS = 120000;

struct CProgramRun
{
    bool bFinished;          // it ended by itself, within the limit
    int nExit;               // its exit status
    std::string strOutput;   // what it wrote to standard output and standard error
};

class ProgramTest : public testing::Test
{
protected:
    void SetUp() override { QtApp(); }

    // Runs the program with the script and the arguments, the environment
    // given further variables.
    CProgramRun RunProgram(const std::string& strScript, const QStringList& lstArgs = {},
                           const QProcessEnvironment& rMore = QProcessEnvironment()) const
    {
        const std::string strScriptFile = m_oDir.File("script.txt");
        std::ofstream(strScriptFile) << strScript;

        QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
        oEnv.insert("QT_QPA_PLATFORM", "offscreen");
        oEnv.insert("PITCHLORE_TEST_ONLY_SCRIPT", QString::fromStdString(strScriptFile));
        oEnv.insert(CAppDirs::SETTINGS_DIR_VARIABLE, QString::fromStdString(SettingsDir()));
        oEnv.insert("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1");
        oEnv.insert("LSAN_OPTIONS", "suppressions=" PITCHLORE_LSAN_SUPP ":print_suppressions=0");
        oEnv.insert("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1");
        for (const QString& strName : rMore.keys())
            oEnv.insert(strName, rMore.value(strName));

        QProcess oProgram;
        oProgram.setProcessEnvironment(oEnv);
        oProgram.setProcessChannelMode(QProcess::MergedChannels);
        oProgram.start(PITCHLORE_BINARY, lstArgs);
        const bool bFinished = oProgram.waitForFinished(RUN_LIMIT_MS);
        if (!bFinished)
        {
            oProgram.kill();
            oProgram.waitForFinished();
        }
        const int nExit = oProgram.exitStatus() == QProcess::NormalExit ? oProgram.exitCode() : -1;
        return {bFinished, nExit, oProgram.readAll().toStdString()};
    }

    // The run ended by itself with status 0, ran every step of its script,
    // failed no check and drew no sanitizer report.
    static void ExpectClean(const CProgramRun& rRun, const std::string& strScript)
    {
        EXPECT_TRUE(rRun.bFinished) << "still running at the limit\n" << rRun.strOutput;
        EXPECT_EQ(rRun.nExit, 0) << rRun.strOutput;
        for (const char* pszReport : {"FAILED", "AddressSanitizer", "LeakSanitizer", "runtime error:"})
            EXPECT_EQ(rRun.strOutput.find(pszReport), std::string::npos) << pszReport << "\n" << rRun.strOutput;
        std::istringstream oLines(strScript);
        int nLine = 0;
        for (std::string strLine; std::getline(oLines, strLine);)
        {
            ++nLine;
            if (strLine.empty() || strLine[0] == '#')
                continue;
            const std::string strStep = "test-only script: line " + std::to_string(nLine) + ": " + strLine + "\n";
            EXPECT_NE(rRun.strOutput.find(strStep), std::string::npos) << "not run: " << strLine << "\n"
                                                                       << rRun.strOutput;
        }
    }

    // The folder this test's runs keep their settings in, never the one beside the program.
    std::string SettingsDir() const { return m_oDir.File("settings"); }

    static std::unique_ptr<CTBKDB> ReadClub(const std::string& strPath)
    {
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        return CClubFile::Read(oFile);
    }

    CTempDir m_oDir;   // the settings, the script and the club files of one test
};
