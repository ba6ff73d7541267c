#include "support/Unprivileged.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const passwd* FirstUser()
{
    for (const char* pszUser : CUnprivileged::USERS)
        if (const passwd* pUser = getpwnam(pszUser); pUser != nullptr && pUser->pw_uid != 0)
            return pUser;
    return nullptr;
}

// The leak checker reads its suppressions when the program ends, by then as
// the user, who may not reach the file where it lies (a checkout under
// root's home). The child gets a copy that everyone may read, removed after.
class CReadableSuppressions
{
public:
    static constexpr const char* VARIABLE = "LSAN_OPTIONS";

    CReadableSuppressions()
    {
        const char* pszOptions = std::getenv(VARIABLE);
        if (pszOptions == nullptr)
            return;
        m_strOptions = pszOptions;
        const size_t nStart = m_strOptions.find("suppressions=");
        if (nStart == std::string::npos)
            return;
        const size_t nPath = nStart + std::strlen("suppressions=");
        const size_t nEnd = std::min(m_strOptions.find(':', nPath), m_strOptions.size());
        std::ifstream oFrom(m_strOptions.substr(nPath, nEnd - nPath), std::ios::binary);
        char szCopy[] = "/tmp/pitchlore-lsan-XXXXXX";
        const int hCopy = mkstemp(szCopy);
        if (!oFrom || hCopy < 0)
            return;
        m_strCopy = szCopy;
        const std::string strText((std::istreambuf_iterator<char>(oFrom)), std::istreambuf_iterator<char>());
        const bool bWritten = write(hCopy, strText.data(), strText.size()) == static_cast<ssize_t>(strText.size());
        fchmod(hCopy, 0644);
        close(hCopy);
        if (bWritten)
            m_strOptions.replace(nPath, nEnd - nPath, m_strCopy);
    }
    ~CReadableSuppressions()
    {
        if (!m_strCopy.empty())
            unlink(m_strCopy.c_str());
    }
    CReadableSuppressions(const CReadableSuppressions&) = delete;
    CReadableSuppressions& operator=(const CReadableSuppressions&) = delete;

    // The entries for the child's environment: the options naming the copy.
    std::vector<std::string> Environment() const
    {
        if (m_strOptions.empty())
            return {};
        return {std::string(VARIABLE) + "=" + m_strOptions};
    }

private:
    std::string m_strOptions;   // the options as the child gets them, or empty
    std::string m_strCopy;      // the copy, or empty
};

[[noreturn]] void FailToDrop(const char* pszWhat, const char* pszUser)
{
    std::perror((std::string("cannot drop to ") + pszUser + ": " + pszWhat).c_str());
    std::exit(1);
}
}   // namespace

bool CUnprivileged::AsRoot()
{
    return geteuid() == 0;
}

void CUnprivileged::RerunThisTest()
{
    const passwd* pUser = FirstUser();
    ASSERT_NE(pUser, nullptr) << "no unprivileged user to run as: " << USERS[0] << " or " << USERS[1];
    const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
    const std::string strFilter = std::string(pTest->test_suite_name()) + "." + pTest->name();
    std::printf("[ AS USER  ] %s runs again as %s\n", strFilter.c_str(), pUser->pw_name);
    std::fflush(stdout);
    const CReadableSuppressions oSuppressions;
    std::vector<std::string> vEnv = oSuppressions.Environment();
    vEnv.push_back(std::string(ENV) + "=" + pUser->pw_name);
    CChildProcess oChild({CChildProcess::ThisProgram(), "--gtest_filter=" + strFilter}, vEnv);
    const int nResult = oChild.Wait(240);
    EXPECT_EQ(nResult, 0) << strFilter << " as " << pUser->pw_name << " failed (its output is above)";
}

void CUnprivileged::DropWhenAsked()
{
    const char* pszUser = std::getenv(ENV);
    if (pszUser == nullptr)
        return;
    const std::string strUser = pszUser;
    unsetenv(ENV);
    const passwd* pUser = getpwnam(strUser.c_str());
    if (pUser == nullptr)
        FailToDrop("no such user", strUser.c_str());
    const uid_t nUid = pUser->pw_uid;
    const gid_t nGid = pUser->pw_gid;
    if (setgroups(0, nullptr) != 0 || setgid(nGid) != 0)
        FailToDrop("group", strUser.c_str());
    if (setuid(nUid) != 0 || getuid() != nUid || geteuid() != nUid)
        FailToDrop("user", strUser.c_str());
    // A change of user makes the process undumpable, and the leak checker
    // then cannot stop its threads to look at their memory.
    prctl(PR_SET_DUMPABLE, 1);
    // root's home and runtime folder are not the user's to write.
    setenv("HOME", pUser->pw_dir, 1);
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CACHE_HOME");
}
