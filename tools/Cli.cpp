#include "tools/Cli.h"

#include "app/Version.h"
#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/club/CsvImport.h"
#include "app/club/TBKDB.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "sash/core/Buffer.h"
#include "sash/core/CodePage.h"
#include "sash/core/File.h"
#include "sash/core/FileBytes.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStream.h"
#include "sash/core/SafeSave.h"
#include "sash/core/StreamException.h"
#include "app/clubdb/ClubConflicts.h"
#include "app/clubdb/ClubSQL.h"
#include "app/clubdb/SharedClub.h"
#include "tools/DemoClub.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const char* const HELP = "Usage: pitchlore-cli COMMAND [OPTIONS] FILE\n"
                         "\n"
                         "Works on a Pitchlore club file (.tbk) without a display.\n"
                         "\n"
                         "Commands:\n"
                         "  dump CLUB            write the database dump of the club to standard output,\n"
                         "                       exactly as the program's \"Dump To File\" writes it\n"
                         "  check CLUB           open the club as the program does and check that it is\n"
                         "                       sound; prints \"ok: ...\" and exits 0, or prints the\n"
                         "                       faults found (the first 20 of each kind) and exits 1\n"
                         "  demo [--force] FILE  write a demo club (a season of a Sunday-league club);\n"
                         "                       an existing FILE is replaced only with --force\n"
                         "  import-csv KIND CSV CLUB [--apply]\n"
                         "                       bring members, opponents, referees or fixtures (KIND)\n"
                         "                       in from a spreadsheet's CSV file: prints what would be\n"
                         "                       imported and each refused line; --apply adds the good\n"
                         "                       records to CLUB and saves it (in a database: only the\n"
                         "                       records added, never over another officer's change)\n"
                         "  export FILE DEST     write the club into an SQL database, replacing the club\n"
                         "                       tables it held, in one transaction\n"
                         "  import [--force] SRC FILE\n"
                         "                       read a club from an SQL database and write it to FILE\n"
                         "                       when it is sound; an existing FILE is replaced only\n"
                         "                       with --force\n"
                         "  --help               show this help\n"
                         "  --version            show the version\n"
                         "\n"
                         "CLUB is a club file (.tbk) or a club kept in a database. DEST, SRC and such a\n"
                         "CLUB are the path of an SQLite database file (created by export when missing),\n"
                         "a PostgreSQL URI, postgresql://[user@][host][:port]/dbname, or a service name,\n"
                         "service=NAME; the password is best left to ~/.pgpass or the service file.\n"
                         "\n"
                         "Exit codes: 0 done, 1 the file could not be read or written or is not sound\n"
                         "(or the memory ran out), 2 the arguments were not understood, 3 the database is\n"
                         "missing or refused the connection, 4 the database does not hold a club, 5 someone\n"
                         "else changed a record since it was read (nothing was saved).\n";

bool Exists(const char* pszPath)
{
    struct stat oStat;
    return stat(pszPath, &oStat) == 0;
}

// The program's text (Windows-1252) as a terminal shows it, one line each.
void PutLines(FILE* pFile, const char* pszPrefix, const CStrArray& vLines)
{
    for (const CString* pLine : vLines)
        std::fprintf(pFile, "%s%s\n", pszPrefix, CCodePage::ToUtf8(pLine->c_str()).c_str());
}

// A failure leaves the old file as it was (and nothing beside it).
void SaveReplacing(CTBKDB& rDB, const char* pszPath)
{
    CSafeSave::Write(pszPath, [&rDB](CStream& rStream) { CClubFile::Write(rDB, rStream); });
}
}   // namespace

// The memory can run out in any command; what it held is freed on the way
// here, so the message can still be written.
int CCli::Run(int argc, const char* const* argv)
{
    try
    {
        return Dispatch(argc, argv);
    }
    catch (const std::bad_alloc&)
    {
        std::fprintf(m_pErr, "There is not enough memory to %s: %s\n", m_pszWork, m_strWorkOn.c_str());
        return EXIT_FAILED;
    }
}

void CCli::StartWork(const char* pszWork, const std::string& strOn)
{
    m_strWorkOn = strOn;
    m_pszWork = pszWork;   // once what it is done to is named
}

int CCli::Dispatch(int argc, const char* const* argv)
{
    if (argc < 2)
        return Usage("no command given");
    const char* pszCommand = argv[1];
    if (std::strcmp(pszCommand, "--help") == 0 || std::strcmp(pszCommand, "-h") == 0)
    {
        Help();
        return EXIT_OK;
    }
    if (std::strcmp(pszCommand, "--version") == 0)
    {
        std::fprintf(m_pOut, "pitchlore-cli %s\n", PITCHLORE_VERSION_TEXT);
        return EXIT_OK;
    }
    if (std::strcmp(pszCommand, "import-csv") == 0)
        return ImportCsv(argc - 2, argv + 2);
    // The command and how many paths it takes; demo and import take --force.
    const std::string strCommand = pszCommand;
    const bool bTakesForce = strCommand == "demo" || strCommand == "import";
    const bool bTwoPaths = strCommand == "export" || strCommand == "import";
    if (!bTakesForce && !bTwoPaths && strCommand != "dump" && strCommand != "check")
        return Usage("unknown command");

    bool bForce = false;
    std::vector<const char*> vPaths;
    const size_t nPaths = bTwoPaths ? 2 : 1;
    for (int n = 2; n < argc; ++n)
    {
        if (bTakesForce && std::strcmp(argv[n], "--force") == 0 && !bForce)
            bForce = true;
        else if (argv[n][0] != '-' && vPaths.size() < nPaths)
            vPaths.push_back(argv[n]);
        else
            return Usage("unexpected argument");
    }
    if (vPaths.size() < nPaths)
        return Usage(bTwoPaths ? "two paths are needed" : "no FILE given");

    if (strCommand == "demo")
        return Demo(vPaths[0], bForce);
    if (strCommand == "export")
        return Export(vPaths[0], vPaths[1]);
    if (strCommand == "import")
        return Import(vPaths[0], vPaths[1], bForce);
    return strCommand == "dump" ? Dump(vPaths[0]) : Check(vPaths[0]);
}

int CCli::Usage(const char* pszProblem)
{
    std::fprintf(m_pErr, "pitchlore-cli: %s\nTry 'pitchlore-cli --help' for more information.\n", pszProblem);
    return EXIT_USAGE;
}

void CCli::Help()
{
    std::fputs(HELP, m_pOut);
}

std::unique_ptr<CTBKDB> CCli::Open(const char* pszPath, unsigned& nExtraBytes)
{
    try
    {
        CFile oFile;
        oFile.Open(pszPath, CStream::GENERIC_READ);
        std::unique_ptr<CTBKDB> pDB;
        try
        {
            pDB = CClubFile::Read(oFile);
        }
        catch (const std::bad_alloc&)
        {
            oFile.Throw(CFileException::NO_MEMORY);   // what was read is freed by now
        }
        nExtraBytes = oFile.Remaining();
        oFile.Close();
        return pDB;
    }
    catch (const CStreamException& e)
    {
        std::fprintf(m_pErr, "%s\n", static_cast<const char*>(e.ErrorText()));
        return nullptr;
    }
}

CCli::Club::Club() = default;
CCli::Club::Club(Club&&) noexcept = default;
CCli::Club::~Club() = default;

CTBKDB* CCli::Club::DB() const
{
    return pFile != nullptr ? pFile.get() : pShared != nullptr ? pShared->Club() : nullptr;
}

bool CCli::IsDatabaseFile(const char* pszPath)
{
    static const char s_szMagic[] = "SQLite format 3";   // with its NUL: 16 bytes
    FILE* pFile = std::fopen(pszPath, "rb");
    if (pFile == nullptr)
        return false;
    char acHead[sizeof(s_szMagic)] = {};
    const bool bRead = std::fread(acHead, 1, sizeof(acHead), pFile) == sizeof(acHead);
    std::fclose(pFile);
    return bRead && std::memcmp(acHead, s_szMagic, sizeof(s_szMagic)) == 0;
}

CCli::Club CCli::OpenClub(const char* pszTarget)
{
    Club oClub;
    if (!CClubSQL::IsServer(pszTarget) && !IsDatabaseFile(pszTarget))
    {
        oClub.pFile = Open(pszTarget, oClub.nExtraBytes);
        oClub.nExit = oClub.pFile == nullptr ? EXIT_FAILED : EXIT_OK;
        return oClub;
    }
    try
    {
        oClub.pShared = std::make_unique<CSharedClub>(CClubSQL::Open(pszTarget, false));
        oClub.pShared->Open();
    }
    catch (const CSQLException& e)
    {
        oClub.pShared.reset();
        oClub.nExit = SQLFailure(e);
    }
    return oClub;
}

int CCli::SaveClub(Club& rClub, const char* pszTarget)
{
    if (rClub.pFile != nullptr)
    {
        try
        {
            SaveReplacing(*rClub.pFile, pszTarget);
        }
        catch (const CStreamException& e)
        {
            std::fprintf(m_pErr, "%s\n", static_cast<const char*>(e.ErrorText()));
            return EXIT_FAILED;
        }
        return EXIT_OK;
    }
    if (!rClub.pShared->Shared())
    {
        std::fprintf(m_pErr, "pitchlore-cli: %s holds a club exported by an older version, which is read but never "
                             "written; export the club into it again to share it\n",
                     CClubSQL::Shown(pszTarget).c_str());
        return EXIT_SCHEMA;
    }
    try
    {
        rClub.pShared->Save();
    }
    catch (const CClubConflictException& e)
    {
        PutLines(m_pErr, "pitchlore-cli: ", e.Conflicts().Texts());
        std::fprintf(m_pErr, "pitchlore-cli: nothing was saved; run the command again\n");
        return EXIT_CONFLICT;
    }
    catch (const CSQLException& e)
    {
        return SQLFailure(e);
    }
    return EXIT_OK;
}

int CCli::Dump(const char* pszPath)
{
    StartWork("open", CClubSQL::Shown(pszPath));
    Club oClub = OpenClub(pszPath);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    StartWork("dump", CClubSQL::Shown(pszPath));
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    oClub.DB()->Dump(oStream);
    oStream.Close();
    std::fwrite(oBuffer.Buffer(), 1, oBuffer.Size(), m_pOut);
    return std::fflush(m_pOut) == 0 ? EXIT_OK : EXIT_FAILED;
}

int CCli::Check(const char* pszPath)
{
    StartWork("open", CClubSQL::Shown(pszPath));
    Club oClub = OpenClub(pszPath);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    StartWork("check", CClubSQL::Shown(pszPath));
    CClubCheck oCheck(*oClub.DB());
    const CStrArray vFaults = oCheck.Faults();
    PutLines(m_pOut, "", vFaults);
    if (oClub.nExtraBytes != 0)
        std::fprintf(m_pOut, "%u bytes follow the last table\n", oClub.nExtraBytes);
    if (vFaults.Size() != 0 || oClub.nExtraBytes != 0)
        return EXIT_FAILED;
    std::fprintf(m_pOut, "ok: %s\n", static_cast<const char*>(oCheck.Summary()));
    return EXIT_OK;
}

int CCli::Demo(const char* pszPath, bool bForce)
{
    if (!bForce && Exists(pszPath))
    {
        std::fprintf(m_pErr, "pitchlore-cli: %s already exists; use demo --force to replace it\n", pszPath);
        return EXIT_FAILED;
    }
    StartWork("write", pszPath);
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    const CStrArray vFaults = CClubCheck(oDB).Faults();
    PutLines(m_pErr, "pitchlore-cli: demo club: ", vFaults);
    if (vFaults.Size() != 0)
        return EXIT_FAILED;
    try
    {
        SaveReplacing(oDB, pszPath);
    }
    catch (const CStreamException& e)
    {
        std::fprintf(m_pErr, "%s\n", static_cast<const char*>(e.ErrorText()));
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

int CCli::ImportCsv(int argc, const char* const* argv)
{
    bool bApply = false;
    std::vector<const char*> vArgs;
    for (int n = 0; n < argc; ++n)
    {
        if (std::strcmp(argv[n], "--apply") == 0 && !bApply)
            bApply = true;
        else if (argv[n][0] != '-' && vArgs.size() < 3)
            vArgs.push_back(argv[n]);
        else
            return Usage("unexpected argument");
    }
    CCsvImport::Kind eKind = CCsvImport::Kind::MEMBERS;
    if (vArgs.empty() || !CCsvImport::ParseKind(vArgs[0], eKind))
        return Usage("import-csv needs a KIND: members, opponents, referees or fixtures");
    if (vArgs.size() != 3)
        return Usage("import-csv needs KIND, a CSV file and a club file");
    const std::string strClub = CClubSQL::Shown(vArgs[2]);
    StartWork("open", strClub);
    Club oClub = OpenClub(vArgs[2]);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    StartWork("import", vArgs[1]);
    CCsvImport oImport(*oClub.DB(), eKind);
    try
    {
        if (!oImport.Prepare(CFileBytes::Read(vArgs[1])))
        {
            std::fprintf(m_pErr, "pitchlore-cli: %s: %s\n", vArgs[1], oImport.Error().c_str());
            return EXIT_FAILED;
        }
    }
    catch (const CStreamException& e)
    {
        std::fprintf(m_pErr, "%s\n", static_cast<const char*>(e.ErrorText()));
        return EXIT_FAILED;
    }
    std::fputs(oImport.Report(10).c_str(), m_pOut);
    if (!bApply)
    {
        std::fputs("Nothing was changed (a dry run); add --apply to import.\n", m_pOut);
        return EXIT_OK;
    }
    const int nAdded = oImport.Apply();
    StartWork("save", strClub);
    const int nExit = SaveClub(oClub, vArgs[2]);
    if (nExit != EXIT_OK)
        return nExit;
    std::fprintf(m_pOut, "Imported %d %s into %s.\n", nAdded, CCsvImport::KindName(eKind), strClub.c_str());
    return EXIT_OK;
}

int CCli::SQLFailure(const CSQLException& e)
{
    std::fprintf(m_pErr, "pitchlore-cli: %s\n", static_cast<const char*>(e.ErrorText()));
    switch (e.ErrorCode())
    {
    case CSQLException::CONNECT_ERROR:
        return EXIT_NO_DATABASE;
    case CSQLException::SCHEMA_ERROR:
        return EXIT_SCHEMA;
    default:
        return EXIT_FAILED;
    }
}

int CCli::Export(const char* pszPath, const char* pszTarget)
{
    StartWork("open", pszPath);
    unsigned nExtraBytes = 0;
    std::unique_ptr<CTBKDB> pDB = Open(pszPath, nExtraBytes);
    if (pDB == nullptr)
        return EXIT_FAILED;
    StartWork("export", CClubSQL::Shown(pszTarget));
    const CString strSummary = CClubCheck(*pDB).Summary();   // nothing may fail once the database holds the club
    try
    {
        std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(pszTarget, true);
        CClubSQL::Export(*pDB, *pSource);
    }
    catch (const CSQLException& e)
    {
        return SQLFailure(e);
    }
    std::fprintf(m_pOut, "exported: %s\n", static_cast<const char*>(strSummary));
    return EXIT_OK;
}

int CCli::Import(const char* pszTarget, const char* pszPath, bool bForce)
{
    if (!bForce && Exists(pszPath))
    {
        std::fprintf(m_pErr, "pitchlore-cli: %s already exists; use import --force to replace it\n", pszPath);
        return EXIT_FAILED;
    }
    if (!CClubSQL::IsServer(pszTarget) && !Exists(pszTarget))
    {
        std::fprintf(m_pErr, "pitchlore-cli: there is no SQLite database %s\n", pszTarget);
        return EXIT_NO_DATABASE;
    }
    StartWork("import", CClubSQL::Shown(pszTarget));
    std::unique_ptr<CTBKDB> pDB;
    try
    {
        std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(pszTarget, false);
        pDB = CClubSQL::Import(*pSource);
    }
    catch (const CSQLException& e)
    {
        return SQLFailure(e);
    }
    StartWork("check", CClubSQL::Shown(pszTarget));
    const CStrArray vFaults = CClubCheck(*pDB).Faults();
    PutLines(m_pErr, "pitchlore-cli: ", vFaults);
    if (vFaults.Size() != 0)
    {
        std::fprintf(m_pErr, "pitchlore-cli: the club read is not sound; %s was not written\n", pszPath);
        return EXIT_FAILED;
    }
    StartWork("write", pszPath);
    const CString strSummary = CClubCheck(*pDB).Summary();   // nothing may fail once the file is written
    try
    {
        SaveReplacing(*pDB, pszPath);
    }
    catch (const CStreamException& e)
    {
        std::fprintf(m_pErr, "%s\n", static_cast<const char*>(e.ErrorText()));
        return EXIT_FAILED;
    }
    std::fprintf(m_pOut, "imported: %s\n", static_cast<const char*>(strSummary));
    return EXIT_OK;
}
