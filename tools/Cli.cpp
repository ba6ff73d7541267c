/*
 * Runs one pitchlore-cli command: it parses the arguments, opens a club from a file or a database,
 * works on it in memory, then saves it or prints a result. The int that comes back is the
 * process's exit code. Messages are turned into the terminal's encoding on their way to m_pOut or
 * m_pErr. Where a command reports success after a save, that text is made beforehand, so that a
 * lack of memory cannot turn a finished save into a failure. StartWork records the current step
 * for the message Run prints when memory runs out.
 */
#include "tools/Cli.h"

#include "app/Version.h"
#include "app/club/ClubCheck.h"
#include "app/club/ClubEditor.h"
#include "app/club/ClubFile.h"
#include "app/club/CsvImport.h"
#include "app/club/Ledger.h"
#include "app/club/ListSheet.h"
#include "app/club/NewSeason.h"
#include "app/club/StatementImport.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/FileBytes.h"
#include "sash/core/FileException.h"
#include "sash/core/MemStream.h"
#include "sash/core/Path.h"
#include "sash/core/SafeSave.h"
#include "sash/core/Sheet.h"
#include "sash/core/StreamException.h"
#include "sash/xlsx/SheetFile.h"
#include "app/clubdb/ClubConflicts.h"
#include "app/clubdb/ClubSQL.h"
#include "app/clubdb/SharedClub.h"
#include "tools/DemoClub.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// The commands, options and exit codes listed here are handled separately by Dispatch, the option
// loops and the EXIT_ values, so a change to one needs a change to the other. Help prints the text
// without formatting, so a percent sign would need no doubling.
const char* const HELP = "Usage: pitchlore-cli COMMAND [OPTIONS] FILE\n"
                         "\n"
                         "Works on a Pitchlore club file (.tbk) without a display.\n"
                         "\n"
                         "Commands:\n"
                         "  dump CLUB            write the database dump of the club to standard output,\n"
                         "                       as the program's \"Dump To File\" writes it\n"
                         "  check CLUB           open the club as the program does and check that it is\n"
                         "                       sound; prints \"ok: ...\" and exits 0, or prints the\n"
                         "                       faults found (the first 20 of each kind) and exits 1\n"
                         "  demo [--force] FILE  write a demo club (a season of a Sunday-league club);\n"
                         "                       an existing FILE is replaced only with --force\n"
                         "  upgrade [--force] OLD NEW\n"
                         "                       write the club of OLD, a file of this or an older\n"
                         "                       version, to NEW in the current version (which older\n"
                         "                       versions of Pitchlore cannot open); an existing NEW is\n"
                         "                       replaced only with --force\n"
                         "  import-csv KIND CSV CLUB [--apply]\n"
                         "                       bring members, opponents, referees or fixtures (KIND)\n"
                         "                       in from a spreadsheet's CSV file: prints what would be\n"
                         "                       imported and each refused line; --apply adds the good\n"
                         "                       records to CLUB and saves it (in a database: only the\n"
                         "                       records added, never over another officer's change)\n"
                         "  import-statement ACCOUNT CSV CLUB [--apply]\n"
                         "                       bring a bank statement's lines from a CSV file into\n"
                         "                       the transactional account named ACCOUNT: prints the\n"
                         "                       lines to add, each refused line, the lines already in\n"
                         "                       the account and the closing balance against the\n"
                         "                       account's cleared balance; --apply adds the new lines\n"
                         "                       as cleared, clears the lines the statement shows and\n"
                         "                       saves CLUB\n"
                         "  export-list KIND CLUB OUT\n"
                         "                       write one of the club's lists to OUT, a spreadsheet's\n"
                         "                       file: OUT.csv (comma-separated values in UTF-8) or\n"
                         "                       OUT.xlsx, replacing OUT when it is there; KIND is\n"
                         "                       members, members-full (every field of a member, which\n"
                         "                       import-csv members reads back), fixtures,\n"
                         "                       balance-sheet, accounts, team-sheets, opponents or\n"
                         "                       referees\n"
                         "  new-season CLUB NEW [--registered-only] [--keep-stats] [--force]\n"
                         "                       write next season's club to NEW: the club details, the\n"
                         "                       members (--registered-only: those marked registered),\n"
                         "                       opponents, referees, every types table and the accounts\n"
                         "                       with their balances, and each member's balance brought\n"
                         "                       forward as one balance-sheet item; fixtures, team\n"
                         "                       sheets, the other items and the statistics stay behind\n"
                         "                       (--keep-stats carries the statistics of the people\n"
                         "                       carried); CLUB is not changed, and an existing NEW is\n"
                         "                       replaced only with --force\n"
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
                         "Text is written in the terminal's encoding (the locale's; UTF-8 under the C\n"
                         "locale); FILE, CSV, CLUB, DEST and SRC are names of files as the system has them.\n"
                         "\n"
                         "Exit codes: 0 done, 1 the file could not be read or written or is not sound\n"
                         "(or the memory ran out), 2 the arguments were not understood, 3 the database is\n"
                         "missing or refused the connection, 4 the database does not hold a club, 5 someone\n"
                         "else changed a record since it was read (nothing was saved).\n";

// True for whatever stat finds at the path, a directory included. It follows symbolic links, so a
// link that leads nowhere counts as missing, as does a path that cannot be reached.
bool Exists(const char* pszPath)
{
    struct stat oStat;
    return stat(pszPath, &oStat) == 0;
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
        // The two parts read as one sentence, for example "There is not enough memory to open:
        // club.tbk". They come from the last StartWork that completed.
        Print(m_pErr, "There is not enough memory to %s: %s\n", m_pszWork, Shown(m_strWorkOn.c_str()).c_str());
        return EXIT_FAILED;
    }
}

// Copying the name can itself run out of memory. The string then keeps its old value and the verb
// is not yet changed, so the message still names the earlier step in full. Only the pointer to the
// verb is kept, so pass a string literal.
void CCli::StartWork(const char* pszWork, const std::string& strOn)
{
    m_strWorkOn = strOn;
    m_pszWork = pszWork;   // once what it is done to is named
}

// Commands with options of their own get the arguments after the command's name and parse them
// themselves. The other six share the loop below, which knows only paths and --force.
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
        Print(m_pOut, "pitchlore-cli %s\n", PITCHLORE_VERSION_TEXT);
        return EXIT_OK;
    }
    if (std::strcmp(pszCommand, "import-csv") == 0)
        return ImportCsv(argc - 2, argv + 2);
    if (std::strcmp(pszCommand, "import-statement") == 0)
        return ImportStatement(argc - 2, argv + 2);
    if (std::strcmp(pszCommand, "export-list") == 0)
        return ExportList(argc - 2, argv + 2);
    if (std::strcmp(pszCommand, "new-season") == 0)
        return NewSeason(argc - 2, argv + 2);
    // The command and how many paths it takes; demo and import take --force.
    const std::string strCommand = pszCommand;
    const bool bTakesForce = strCommand == "demo" || strCommand == "import" || strCommand == "upgrade";
    const bool bTwoPaths = strCommand == "export" || strCommand == "import" || strCommand == "upgrade";
    // Comes before the arguments are looked at, so a mistyped command is reported as such whatever
    // follows it.
    if (!bTakesForce && !bTwoPaths && strCommand != "dump" && strCommand != "check")
        return Usage("unknown command");

    bool bForce = false;
    std::vector<const char*> vPaths;
    const size_t nPaths = bTwoPaths ? 2 : 1;
    for (int n = 2; n < argc; ++n)
    {
        // A second --force, or one given to a command that does not take it, falls through to the
        // usage error, because it begins with a dash. A path that begins with a dash is refused in
        // the same way; it can be given as ./-name.
        if (bTakesForce && std::strcmp(argv[n], "--force") == 0 && !bForce)
            bForce = true;
        else if (argv[n][0] != '-' && vPaths.size() < nPaths)
            vPaths.push_back(argv[n]);
        else
            return Usage("unexpected argument");
    }
    // The loop has already refused a path too many, so only too few remain to be caught.
    if (vPaths.size() < nPaths)
        return Usage(bTwoPaths ? "two paths are needed" : "no FILE given");

    if (strCommand == "demo")
        return Demo(vPaths[0], bForce);
    if (strCommand == "export")
        return Export(vPaths[0], vPaths[1]);
    if (strCommand == "import")
        return Import(vPaths[0], vPaths[1], bForce);
    if (strCommand == "upgrade")
        return Upgrade(vPaths[0], vPaths[1], bForce);
    // The test for an unknown command leaves just dump and check by this point.
    return strCommand == "dump" ? Dump(vPaths[0]) : Check(vPaths[0]);
}

// Takes bytes that are already in the terminal's encoding, as Text returns them. The length is
// passed along, so a zero byte does not end the output.
void CCli::Put(FILE* pTo, const std::string& strBytes)
{
    std::fwrite(strBytes.data(), 1, strBytes.size(), pTo);
}

// For text that is not a format: a percent sign in a club's data is written as it stands.
void CCli::Write(FILE* pTo, std::string_view svText) const
{
    Put(pTo, m_oTerminal.Out(svText));
}

// Formats first and converts the whole result afterwards, so names put in by %s are converted
// together with the message. It uses up args; the caller still has to call va_end.
std::string CCli::TextV(const char* pszFormat, va_list args) const
{
    CString strText;
    strText.FormatV(pszFormat, args);
    return m_oTerminal.Out(std::string_view(strText.c_str(), static_cast<size_t>(strText.Length())));
}

// Makes a message now that is to be written later. The result is already converted, so it goes to
// Put; Write or Print would convert it a second time.
std::string CCli::Text(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    std::string strBytes = TextV(pszFormat, args);
    va_end(args);
    return strBytes;
}

void CCli::Print(FILE* pTo, const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const std::string strBytes = TextV(pszFormat, args);
    va_end(args);
    Put(pTo, strBytes);
}

// Each line is passed as an argument and not as the format, since names from the club can contain
// a percent sign.
void CCli::PutLines(FILE* pTo, const char* pszPrefix, const CStrArray& vLines) const
{
    for (const CString* pLine : vLines)
        Print(pTo, "%s%s\n", pszPrefix, pLine->c_str());
}

// For messages only. Files are opened by the path as it was given, because the text to display
// need not be the same bytes.
CString CCli::Shown(const char* pszPath)
{
    return CPath::DisplayText(pszPath);
}

// Returns the exit code, so that a caller can report the problem and leave in one statement.
int CCli::Usage(const char* pszProblem)
{
    Print(m_pErr, "pitchlore-cli: %s\nTry 'pitchlore-cli --help' for more information.\n", pszProblem);
    return EXIT_USAGE;
}

void CCli::Help()
{
    Write(m_pOut, HELP);
}

// Reads a club file, or prints the reason and returns null. nExtraBytes is set only on success,
// and pnVersion is handed on to the reader. The path must be a file: OpenClub is the way in for
// commands that also take a database.
std::unique_ptr<CTBKDB> CCli::Open(const char* pszPath, unsigned& nExtraBytes, uint16_t* pnVersion)
{
    try
    {
        CFile oFile;
        oFile.Open(pszPath, CStream::GENERIC_READ);
        std::unique_ptr<CTBKDB> pDB;
        try
        {
            pDB = CClubFile::Read(oFile, pnVersion);
        }
        catch (const std::bad_alloc&)
        {
            // Running out of memory while reading becomes a file error, so it is reported by the
            // catch below with the other read failures instead of travelling up to Run.
            oFile.Throw(CFileException::NO_MEMORY);   // what was read is freed by now
        }
        // Has to be asked before the file is closed. What is left lies behind the last table;
        // check counts it as a fault.
        nExtraBytes = oFile.Remaining();
        oFile.Close();
        return pDB;
    }
    catch (const CStreamException& e)
    {
        Print(m_pErr, "%s\n", e.ErrorText().c_str());
        return nullptr;
    }
}

// These are defined here, where CTBKDB and CSharedClub are complete types, because a unique_ptr
// needs the complete type to delete what it holds.
CCli::Club::Club() = default;
CCli::Club::Club(Club&&) noexcept = default;
CCli::Club::~Club() = default;

// A club comes from a file or from a database, so at most one of the two pointers is set; null
// means that opening failed. The Club stays the owner, so the pointer must not be used after it is
// gone.
CTBKDB* CCli::Club::DB() const
{
    return pFile != nullptr ? pFile.get() : pShared != nullptr ? pShared->Club() : nullptr;
}

// A server's address and a file's path are made fit to show by different functions; this picks the
// right one for a target that can be either.
std::string CCli::ShownTarget(const char* pszTarget)
{
    return CClubSQL::IsServer(pszTarget) ? CClubSQL::Shown(pszTarget) : std::string(Shown(pszTarget).c_str());
}

// Opens a file or a database behind one type. On failure the reason has already been printed, DB()
// is null and nExit holds the code to return, so callers need only test DB().
CCli::Club CCli::OpenClub(const char* pszTarget)
{
    Club oClub;
    if (!CClubSQL::IsDatabase(pszTarget))
    {
        oClub.pFile = Open(pszTarget, oClub.nExtraBytes);
        oClub.nExit = oClub.pFile == nullptr ? EXIT_FAILED : EXIT_OK;
        return oClub;
    }
    try
    {
        // The false asks for an existing database; Export is the command that passes true and may
        // create one.
        oClub.pShared = std::make_unique<CSharedClub>(CClubSQL::Open(pszTarget, false));
        oClub.pShared->Open();
    }
    catch (const CSQLException& e)
    {
        // The object exists even when its Open failed. Dropping it makes DB() return null, which
        // is what the callers test.
        oClub.pShared.reset();
        oClub.nExit = SQLFailure(e);
    }
    return oClub;
}

// Stores the changes where the club came from. A file is written whole; a database takes them
// through CSharedClub, which can find that another user changed the same records. pszTarget must
// be the target that OpenClub was given.
int CCli::SaveClub(Club& rClub, const char* pszTarget)
{
    // The empty text keeps Save silent, as SaveApplied prints the success message for both kinds
    // of club.
    if (rClub.pFile != nullptr)
        return Save(*rClub.pFile, pszTarget, "");
    // Such a club opens and can be worked on in memory, so the refusal has to come here, before
    // Save is tried.
    if (!rClub.pShared->Shared())
    {
        Print(m_pErr,
              "pitchlore-cli: %s holds a club exported by an older version, which is read but never written; "
              "export the club into it again to share it\n",
              ShownTarget(pszTarget).c_str());
        return EXIT_SCHEMA;
    }
    try
    {
        rClub.pShared->Save();
    }
    catch (const CClubConflictException& e)
    {
        // Each conflict gets a line of its own. Running the command again reads the other user's
        // records first and then applies the change on top of them.
        PutLines(m_pErr, "pitchlore-cli: ", e.Conflicts().Texts());
        Print(m_pErr, "pitchlore-cli: nothing was saved; run the command again\n");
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
    StartWork("open", ShownTarget(pszPath));
    const Club oClub = OpenClub(pszPath);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    // Names the new step, so that running out of memory from here on is not reported as a failure
    // to open.
    StartWork("dump", ShownTarget(pszPath));
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    // The dump is collected in memory first, because it has to pass through the terminal's
    // encoding before it is written.
    oClub.DB()->Dump(oStream);
    oStream.Close();
    Write(m_pOut, std::string_view(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size()));
    // Output can still sit in the stream's buffer; flushing it here lets a full disk show in the
    // exit code.
    return std::fflush(m_pOut) == 0 ? EXIT_OK : EXIT_FAILED;
}

int CCli::Check(const char* pszPath)
{
    StartWork("open", ShownTarget(pszPath));
    const Club oClub = OpenClub(pszPath);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    StartWork("check", ShownTarget(pszPath));
    CClubCheck oCheck(*oClub.DB());
    const CStrArray vFaults = oCheck.Faults();
    // The faults are what this command was asked for, so they go to standard output; the commands
    // that refuse an unsound club print theirs as errors.
    PutLines(m_pOut, "", vFaults);
    if (oClub.nExtraBytes != 0)
        Print(m_pOut, "%u bytes follow the last table\n", oClub.nExtraBytes);
    // Bytes after the last table make the check fail even when the tables themselves are sound.
    if (vFaults.Size() != 0 || oClub.nExtraBytes != 0)
        return EXIT_FAILED;
    Print(m_pOut, "ok: %s\n", oCheck.Summary().c_str());
    return EXIT_OK;
}

int CCli::Demo(const char* pszPath, bool bForce)
{
    // Asked before the club is built, so a refusal leaves everything as it was.
    if (!bForce && Exists(pszPath))
    {
        Print(m_pErr, "pitchlore-cli: %s already exists; use demo --force to replace it\n", Shown(pszPath).c_str());
        return EXIT_FAILED;
    }
    StartWork("write", pszPath);
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    // The club just built is checked like one from outside, and nothing is written if it has a
    // fault. A change to CDemoClub that breaks a rule thus shows up here.
    const CStrArray vFaults = CClubCheck(oDB).Faults();
    PutLines(m_pErr, "pitchlore-cli: demo club: ", vFaults);
    if (vFaults.Size() != 0)
        return EXIT_FAILED;
    return Save(oDB, pszPath, "");
}

// Writes the club file and only then prints strDone, which must come from Text or be empty, as it
// goes out without conversion.
int CCli::Save(CTBKDB& rDB, const char* pszPath, const std::string& strDone)
{
    try
    {
        SaveReplacing(rDB, pszPath);
    }
    catch (const CStreamException& e)
    {
        Print(m_pErr, "%s\n", e.ErrorText().c_str());
        return EXIT_FAILED;
    }
    Put(m_pOut, strDone);
    return EXIT_OK;
}

int CCli::NewSeason(int argc, const char* const* argv)
{
    CNewSeason::Options oOptions;
    bool bForce = false;
    std::vector<const char*> vPaths;
    for (int n = 0; n < argc; ++n)
    {
        const std::string strArg = argv[n];
        // Each option is accepted once. A repeated one fails its own test and, beginning with a
        // dash, cannot pass as a path either, so it ends in the usage error.
        if (strArg == "--registered-only" && !oOptions.bRegisteredOnly)
            oOptions.bRegisteredOnly = true;
        else if (strArg == "--keep-stats" && !oOptions.bKeepStats)
            oOptions.bKeepStats = true;
        else if (strArg == "--force" && !bForce)
            bForce = true;
        else if (argv[n][0] != '-' && vPaths.size() < 2)
            vPaths.push_back(argv[n]);
        else
            return Usage("unexpected argument");
    }
    if (vPaths.size() != 2)
        return Usage("new-season needs the club file and the new season's file");
    const char* pszClub = vPaths[0];
    const char* pszNew = vPaths[1];
    // Stands ahead of the --force test, so that --force cannot be used to replace the club being
    // read.
    if (CPath::SameFile(pszClub, pszNew))
    {
        Print(m_pErr, "pitchlore-cli: the new season cannot be written over its club: %s\n", Shown(pszNew).c_str());
        return EXIT_FAILED;
    }
    if (!bForce && Exists(pszNew))
    {
        Print(m_pErr, "pitchlore-cli: %s already exists; use new-season --force to replace it\n",
              Shown(pszNew).c_str());
        return EXIT_FAILED;
    }
    StartWork("open", pszClub);
    unsigned nExtraBytes = 0;
    // Uses Open and not OpenClub: this command works from one club file to another.
    const std::unique_ptr<CTBKDB> pOld = Open(pszClub, nExtraBytes);
    if (pOld == nullptr)
        return EXIT_FAILED;
    StartWork("write", pszNew);
    const CNewSeason oSeason(*pOld);
    CTBKDB oNew;
    // The new club is built in a database of its own and the old one is only read. The counts that
    // come back are for the message.
    const CNewSeason::Carried oCarried = oSeason.Build(oNew, oOptions);
    const CStrArray vFaults = CClubCheck(oNew).Faults();
    PutLines(m_pErr, "pitchlore-cli: new season: ", vFaults);
    // An old club with faults can lead to an unsound new one; it is then reported and no file is
    // written.
    if (vFaults.Size() != 0)
        return EXIT_FAILED;
    // Put together before the save, so a lack of memory here leaves pszNew untouched.
    const std::string strDone =
        Text("%s: %d members, %d opponents, %d referees, %d accounts; %d balances brought forward from %s\n",
             oSeason.NewSeason().c_str(), oCarried.nMembers, oCarried.nOpponents, oCarried.nReferees,
             oCarried.nAccounts, oCarried.nBroughtForward, oSeason.OldSeason().c_str());
    return Save(oNew, pszNew, strDone);
}

// There is no conversion step as such: Open reads an older version into the current tables, and
// Save writes those in the current version.
int CCli::Upgrade(const char* pszOld, const char* pszNew, bool bForce)
{
    if (!bForce && Exists(pszNew))
    {
        Print(m_pErr, "pitchlore-cli: %s already exists; use upgrade --force to replace it\n", Shown(pszNew).c_str());
        return EXIT_FAILED;
    }
    StartWork("open", pszOld);
    unsigned nExtraBytes = 0;
    // Filled in by Open. The message shows the low byte only, so a version of 0x0105 would be
    // printed as 5.
    uint16_t nVersion = 0;
    std::unique_ptr<CTBKDB> pDB = Open(pszOld, nExtraBytes, &nVersion);
    if (pDB == nullptr)
        return EXIT_FAILED;
    StartWork("write", pszNew);
    // Nothing may fail once the file is written.
    const std::string strDone = Text("upgraded from version %d to %d: %s\n", nVersion & 0xFF, CClubFile::VERSION & 0xFF,
                                     CClubCheck(*pDB).Summary().c_str());
    return Save(*pDB, pszNew, strDone);
}

// Splits the arguments of the two import commands. --apply can stand anywhere but only once, and
// at most three others are taken. Too few is not an error here: the callers check the number, so
// each can say what it needs. rvArgs is added to and should be empty on entry.
bool CCli::ParseApplied(int argc, const char* const* argv, std::vector<const char*>& rvArgs, bool& rbApply)
{
    rbApply = false;
    for (int n = 0; n < argc; ++n)
    {
        if (std::strcmp(argv[n], "--apply") == 0 && !rbApply)
            rbApply = true;
        else if (argv[n][0] != '-' && rvArgs.size() < 3)
            rvArgs.push_back(argv[n]);
        else
            return false;
    }
    return true;
}

// The part the two imports share: read the CSV file, let fnPrepare take it in, print the report.
// It returns APPLY when the caller should go on and otherwise the exit code to return, so APPLY
// must differ from each EXIT_ value and never leave the program. fnPrepare must fill the same
// object that rImport refers to, since the error and the report are taken from there.
template <class TImport, class FPrepare>
int CCli::Preview(const char* pszCsv, bool bApply, const TImport& rImport, FPrepare fnPrepare)
{
    StartWork("import", pszCsv);
    try
    {
        if (!fnPrepare(CFileBytes::Read(pszCsv)))
        {
            Print(m_pErr, "pitchlore-cli: %s: %s\n", Shown(pszCsv).c_str(), rImport.Error().c_str());
            return EXIT_FAILED;
        }
    }
    catch (const CStreamException& e)
    {
        Print(m_pErr, "%s\n", e.ErrorText().c_str());
        return EXIT_FAILED;
    }
    // The report comes with or without --apply, so the user sees the refused lines in both cases.
    Write(m_pOut, rImport.Report(10));
    if (bApply)
        return APPLY;
    Write(m_pOut, "Nothing was changed (a dry run); add --apply to import.\n");
    return EXIT_OK;
}

// The records are prepared against the open club, added to it in memory and only then saved. A dry
// run or an error in the CSV file returns before the club is changed.
int CCli::ImportCsv(int argc, const char* const* argv)
{
    bool bApply = false;
    std::vector<const char*> vArgs;
    if (!ParseApplied(argc, argv, vArgs, bApply))
        return Usage("unexpected argument");
    CCsvImport::Kind eKind = CCsvImport::Kind::MEMBERS;
    // The kind is looked at before the number of arguments, so a bare import-csv gets the list of
    // kinds. It was typed at the terminal and is converted from its encoding; the paths are used
    // as they are.
    if (vArgs.empty() || !CCsvImport::ParseKind(m_oTerminal.In(vArgs[0]), eKind))
        return Usage("import-csv needs a KIND: members, opponents, referees or fixtures");
    if (vArgs.size() != 3)
        return Usage("import-csv needs KIND, a CSV file and a club file");
    StartWork("open", ShownTarget(vArgs[2]));
    Club oClub = OpenClub(vArgs[2]);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    CCsvImport oImport(*oClub.DB(), eKind);
    // The code is tested in the same statement that makes it: anything but APPLY ends the command
    // here, with Preview having printed what there is to say.
    if (const int nExit = Preview(vArgs[1], bApply, oImport, [&](std::string_view svBytes) {
            return oImport.Prepare(svBytes);
        });
        nExit != APPLY)
        return nExit;
    // Changes the club in memory only. If the save below fails, these records are gone with oClub.
    const int nAdded = oImport.Apply();
    // Nothing may fail once the club is saved.
    return SaveApplied(oClub, vArgs[2],
                       Text("Imported %d %s into %s.\n", nAdded, CCsvImport::KindName(eKind),
                            ShownTarget(vArgs[2]).c_str()));
}

// The last step of both imports. strDone is made by the caller beforehand and printed only when
// the save went through.
int CCli::SaveApplied(Club& rClub, const char* pszTarget, const std::string& strDone)
{
    StartWork("save", ShownTarget(pszTarget));
    const int nExit = SaveClub(rClub, pszTarget);
    if (nExit != EXIT_OK)
        return nExit;
    Put(m_pOut, strDone);
    return EXIT_OK;
}

// The account by its name as the list shows it; the case of its letters
// does not count when no name is the same to the letter.
CRow* CCli::FindAccount(CTBKDB& rDB, const CString& strName)
{
    // Holds the first name that matches apart from the case of its letters. The search goes on,
    // since an exact match further down wins: with accounts "bank" and "Bank", asking for "Bank"
    // gives the second.
    CRow* pFound = nullptr;
    CAccounts& rAccounts = rDB.m_oAccounts;
    for (int n = 0; n < rAccounts.RowCount(); ++n)
    {
        CRow& rAccount = rAccounts.Row(n);
        // The TOTAL row is a sum and not an account, so it cannot be picked by its name.
        if (CAccounts::IsTotalRow(rAccount))
            continue;
        const CString strAccount = rAccount[CAccounts::NAME].GetString();
        if (strAccount == strName)
            return &rAccount;
        if (pFound == nullptr && strAccount.Compare(strName, true) == 0)
            pFound = &rAccount;
    }
    return pFound;
}

// Finds the account, compares the statement with the lines it already has and, with --apply, adds
// what is new. The account is settled before the CSV file is read, so a wrong name is reported
// first.
int CCli::ImportStatement(int argc, const char* const* argv)
{
    bool bApply = false;
    std::vector<const char*> vArgs;
    if (!ParseApplied(argc, argv, vArgs, bApply))
        return Usage("unexpected argument");
    if (vArgs.size() != 3)
        return Usage("import-statement needs an ACCOUNT's name, a CSV file and a club file");
    StartWork("open", ShownTarget(vArgs[2]));
    Club oClub = OpenClub(vArgs[2]);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    CTBKDB& rDB = *oClub.DB();
    // The name was typed at the terminal, so it is converted before it is compared with names from
    // the club.
    const CString strName = m_oTerminal.In(vArgs[0]).c_str();
    CRow* pAccount = FindAccount(rDB, strName);
    if (pAccount == nullptr)
    {
        Print(m_pErr, "pitchlore-cli: %s has no account named \"%s\"\n", ShownTarget(vArgs[2]).c_str(),
              strName.c_str());
        return EXIT_FAILED;
    }
    // The name as the club spells it, which can differ in case from what was typed; the messages
    // below use it.
    const CString strAccount = (*pAccount)[CAccounts::NAME].GetString();
    // A statement consists of transactions, and only a transactional account keeps those.
    if ((*pAccount)[CAccounts::TYPE].GetInt() != CAccounts::TRANSACTIONAL)
    {
        Print(m_pErr, "pitchlore-cli: %s is a fixed account; a statement is brought into a transactional one\n",
              strAccount.c_str());
        return EXIT_FAILED;
    }
    // These point into the club's transaction table, so no rows may be added or removed before
    // ImportStatement has used them.
    const std::vector<CRow*> vRows = CLedger::Rows(rDB.m_oAcctTrans, (*pAccount)[CAccounts::ID].GetInt());
    CStatementImport oImport;
    if (const int nExit = Preview(vArgs[1], bApply, oImport, [&](std::string_view svBytes) {
            return oImport.Prepare(svBytes, CLedger::Lines(vRows));
        });
        nExit != APPLY)
        return nExit;
    // Gets the same rows that Prepare compared the statement with, because besides adding new
    // lines it clears those the statement shows.
    const int nAdded = CClubEditor(rDB).ImportStatement(*pAccount, vRows, oImport);
    return SaveApplied(oClub, vArgs[2],
                       Text("Added %d %s to %s in %s.\n", nAdded, nAdded == 1 ? "line" : "lines", strAccount.c_str(),
                            ShownTarget(vArgs[2]).c_str()));
}

int CCli::ExportList(int argc, const char* const* argv)
{
    std::vector<const char*> vArgs;
    for (int n = 0; n < argc; ++n)
    {
        // There are no options here, so anything with a leading dash is refused, as is a fourth
        // argument.
        if (argv[n][0] == '-' || vArgs.size() == 3)
            return Usage("unexpected argument");
        vArgs.push_back(argv[n]);
    }
    CListSheet::Kind eKind = CListSheet::Kind::MEMBERS;
    // As in ImportCsv, the kind comes before the number of arguments, so a bare export-list gets
    // the list of kinds.
    if (vArgs.empty() || !CListSheet::ParseKind(vArgs[0], eKind))
        return Usage("export-list needs a KIND: members, members-full, fixtures, balance-sheet, accounts, "
                     "team-sheets, opponents or referees");
    if (vArgs.size() != 3)
        return Usage("export-list needs KIND, a club file and the file to write");
    // The name of the output file decides the format. A wrong one is refused before the club is
    // opened, which for a database saves a connection.
    const CSheetFile::Format eFormat = CSheetFile::FormatOf(vArgs[2]);
    if (eFormat == CSheetFile::Format::NONE)
        return Usage("export-list writes a .csv or an .xlsx file");
    const Club oClub = OpenClub(vArgs[1]);
    if (oClub.DB() == nullptr)
        return oClub.nExit;
    // The whole list is made in memory before the file is touched.
    const CSheet oSheet = CListSheet::Make(*oClub.DB(), eKind);
    // Nothing may fail once the file is written.
    const std::string strDone = Text("%s: %d rows written to %s\n", CListSheet::Title(eKind),
                                     static_cast<int>(oSheet.Rows().size()), Shown(vArgs[2]).c_str());
    try
    {
        // An existing file is replaced without --force, unlike a club file, as the help text says.
        CSheetFile::Write(vArgs[2], eFormat, oSheet);
    }
    catch (const CStreamException& e)
    {
        Print(m_pErr, "%s\n", e.ErrorText().c_str());
        return EXIT_FAILED;
    }
    Put(m_pOut, strDone);
    return EXIT_OK;
}

// Prints the error and picks the exit code, so a script can tell a database it cannot reach from
// one that holds no club. Other errors, such as a text too long for its column, give the general
// code.
int CCli::SQLFailure(const CSQLException& e)
{
    Print(m_pErr, "pitchlore-cli: %s\n", e.ErrorText().c_str());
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

// The club file is read completely before the database is opened, so a file that cannot be read
// leaves the database alone.
int CCli::Export(const char* pszPath, const char* pszTarget)
{
    StartWork("open", pszPath);
    unsigned nExtraBytes = 0;
    std::unique_ptr<CTBKDB> pDB = Open(pszPath, nExtraBytes);
    if (pDB == nullptr)
        return EXIT_FAILED;
    StartWork("export", CClubSQL::Shown(pszTarget));
    // Nothing may fail once the database holds the club.
    const std::string strDone = Text("exported: %s\n", CClubCheck(*pDB).Summary().c_str());
    try
    {
        // The true lets a missing SQLite file be created. The connection lasts only to the end of
        // the try block.
        std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(pszTarget, true);
        CClubSQL::Export(*pDB, *pSource);
    }
    catch (const CSQLException& e)
    {
        return SQLFailure(e);
    }
    Put(m_pOut, strDone);
    return EXIT_OK;
}

// Reads the club into memory, checks it there and writes the file last, so each refusal on the way
// leaves an existing file as it was.
int CCli::Import(const char* pszTarget, const char* pszPath, bool bForce)
{
    if (!bForce && Exists(pszPath))
    {
        Print(m_pErr, "pitchlore-cli: %s already exists; use import --force to replace it\n", Shown(pszPath).c_str());
        return EXIT_FAILED;
    }
    // Only a path can be looked up in this way; whether a server has the database shows on
    // connecting. The missing file gets a plain message of its own.
    if (!CClubSQL::IsServer(pszTarget) && !Exists(pszTarget))
    {
        Print(m_pErr, "pitchlore-cli: there is no SQLite database %s\n", Shown(pszTarget).c_str());
        return EXIT_NO_DATABASE;
    }
    StartWork("import", CClubSQL::Shown(pszTarget));
    // Declared outside the try block, because the club is needed after the connection has been
    // closed.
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
    // The check has a step name of its own, so a lack of memory here is not blamed on the import.
    StartWork("check", CClubSQL::Shown(pszTarget));
    const CStrArray vFaults = CClubCheck(*pDB).Faults();
    PutLines(m_pErr, "pitchlore-cli: ", vFaults);
    // A database can be changed by other programs, so a club that reads without error can still
    // break the club's own rules. All the listed faults are printed before the refusal.
    if (vFaults.Size() != 0)
    {
        Print(m_pErr, "pitchlore-cli: the club read is not sound; %s was not written\n", Shown(pszPath).c_str());
        return EXIT_FAILED;
    }
    StartWork("write", pszPath);
    // Nothing may fail once the file is written.
    const std::string strDone = Text("imported: %s\n", CClubCheck(*pDB).Summary().c_str());
    return Save(*pDB, pszPath, strDone);
}
