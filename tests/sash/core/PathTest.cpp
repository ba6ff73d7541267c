/*
 * Tests how paths are joined, taken apart and looked up on disk, and which paths the process
 * itself supplies. The joining and splitting cases are tables of plain texts and touch no file,
 * while the other tests work on files in a CTempDir, on the running program or on process-wide
 * settings. Since the working directory belongs to the whole process, the test that changes it
 * goes back at its end.
 */
#include "sash/core/Path.h"

#include "support/EnvScope.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void Touch(const std::string& strPath)
{
    // The temporary stream is closed at the end of the statement, so the byte is written out
    // before the caller looks at the file.
    std::ofstream(strPath) << "x";
}
}   // namespace

TEST(PathTest, JoinAddsOneSeparator)
{
    struct Case
    {
        const char* pszName;
        const char* pszDir;
        const char* pszFile;
        const char* pszExpected;
    };
    // Only the end of the directory part is looked at: "/data/" gains no second separator, but
    // "/data" with "/club.tbk" gives "/data//club.tbk". An empty directory adds none, or a
    // relative name would turn into one at the root.
    const Case aCases[] = {
        {"plain directory", "/data", "club.tbk", "/data/club.tbk"},
        {"trailing separator", "/data/", "club.tbk", "/data/club.tbk"},
        {"root", "/", "club.tbk", "/club.tbk"},
        {"empty directory", "", "club.tbk", "club.tbk"},
        {"relative", "data", "sub/club.tbk", "data/sub/club.tbk"},
        {"leading separator not checked", "/data", "/club.tbk", "/data//club.tbk"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        EXPECT_STREQ(CPath(oCase.pszDir, oCase.pszFile), oCase.pszExpected);
        // Join changes the path in place and must agree with the two-part constructor on each row.
        CPath oPath(oCase.pszDir);
        EXPECT_STREQ(oPath.Join(oCase.pszFile), oCase.pszExpected);
    }
}

TEST(PathTest, JoinChains)
{
    CPath oPath("/home");
    // Join has to return the path itself. Were it a copy, the later calls would be lost and oPath
    // would end as "/home/club".
    oPath.Join("club").Join("2024").Join("club.tbk");
    EXPECT_STREQ(oPath, "/home/club/2024/club.tbk");
}

TEST(PathTest, QueriesSplitThePath)
{
    struct Case
    {
        const char* pszPath;
        const char* pszName;
        const char* pszTitle;
        const char* pszExt;
        const char* pszDir;
    };
    // The extension starts at the last dot of the file name and keeps it, so "archive.tar.gz"
    // splits into "archive.tar" and ".gz". A dot in a directory, as in "/data.old/readme", does
    // not count. Directory keeps its trailing separator, so directory, title and extension put
    // together give the path again.
    const Case aCases[] = {
        {"/data/club.tbk", "club.tbk", "club", ".tbk", "/data/"},
        {"/data/archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz", "/data/"},
        {"/data/readme", "readme", "readme", "", "/data/"},
        {"club.tbk", "club.tbk", "club", ".tbk", ""},
        {"/data.old/readme", "readme", "readme", "", "/data.old/"},
        {"/data/", "", "", "", "/data/"},
        {"/club.tbk", "club.tbk", "club", ".tbk", "/"},
        {"name.", "name.", "name", ".", ""},
        {"", "", "", "", ""},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszPath);
        const CPath oPath(oCase.pszPath);
        EXPECT_STREQ(oPath.FileName(), oCase.pszName);
        EXPECT_STREQ(oPath.FileTitle(), oCase.pszTitle);
        EXPECT_STREQ(oPath.FileExt(), oCase.pszExt);
        EXPECT_STREQ(oPath.Directory(), oCase.pszDir);
    }
}

TEST(PathTest, NothingAtThePathIsMissingAndReadOnly)
{
    CTempDir oTemp;
    const CPath oPath(oTemp.File("missing.tbk").c_str());
    EXPECT_FALSE(oPath.Exists());
    // ReadOnly alone cannot tell a missing file from a protected one; Exists has to be asked as
    // well.
    EXPECT_TRUE(oPath.ReadOnly());
}

TEST(PathTest, AWritableFileExistsAndIsNotReadOnly)
{
    CTempDir oTemp;
    Touch(oTemp.File("club.tbk"));
    const CPath oPath(oTemp.File("club.tbk").c_str());
    EXPECT_TRUE(oPath.Exists());
    EXPECT_FALSE(oPath.ReadOnly());
    // Exists answers for a directory too.
    EXPECT_TRUE(CPath(oTemp.Path().c_str()).Exists());
}

TEST(PathTest, AReadOnlyFileIsReadOnly)
{
    // Root may write whatever the mode bits say, so as root the mode 0444 below would not make the
    // file read-only.
    if (CUnprivileged::AsRoot())
        return CUnprivileged::RerunThisTest();
    CTempDir oTemp;
    Touch(oTemp.File("club.tbk"));
    ASSERT_EQ(chmod(oTemp.File("club.tbk").c_str(), 0444), 0);
    const CPath oPath(oTemp.File("club.tbk").c_str());
    EXPECT_TRUE(oPath.Exists());
    EXPECT_TRUE(oPath.ReadOnly());
}

TEST(PathTest, ApplicationPathIsThisTestProgram)
{
    const CPath oPath = CPath::ApplicationPath();
    // The name of the built program is fixed here, so renaming the test target means changing this
    // text too.
    EXPECT_STREQ(oPath.FileName(), "sash_core_PathTest");
    EXPECT_TRUE(oPath.Exists());
    const CPath oDir = CPath::ApplicationDir();
    EXPECT_STREQ(CPath(oDir, "sash_core_PathTest"), oPath);
    EXPECT_NE(oDir[oDir.Length() - 1], '/');
}

TEST(PathTest, CurrentDirFollowsChdir)
{
    CTempDir oTemp;
    const CPath oBefore = CPath::CurrentDir();
    ASSERT_EQ(chdir(oTemp.Path().c_str()), 0);
    char acReal[4096];
    // The temporary directory may be reached through a symbolic link, whereas the current
    // directory is reported with links resolved; only the real path can be compared.
    ASSERT_NE(realpath(oTemp.Path().c_str(), acReal), nullptr);
    EXPECT_STREQ(CPath::CurrentDir(), acReal);
    ASSERT_EQ(chdir(oBefore), 0);
}

TEST(PathTest, TempDirFollowsTmpdirWithoutTrailingSeparator)
{
    {
        const CEnvScope oTmpDir("TMPDIR", "/var/tmp/");
        EXPECT_STREQ(CPath::TempDir(), "/var/tmp");
    }
    // The block above has ended, so its setting object is gone before this one is made.
    const CEnvScope oNoTmpDir("TMPDIR", nullptr);
    EXPECT_STREQ(CPath::TempDir(), "/tmp");
}
