#include "support/Unprivileged.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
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
    CChildProcess oChild({CChildProcess::ThisProgram(), "--gtest_filter=" + strFilter},
                         {std::string(ENV) + "=" + pUser->pw_name});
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
