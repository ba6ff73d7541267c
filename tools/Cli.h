// CCli: the commands of pitchlore-cli, the club file from a terminal and from
// scripts: dump, check, demo, upgrade, import-csv, import-statement,
// export-list, new-season, and export to and import from an SQL database; dump, check,
// import-csv, import-statement and export-list also work on a club kept in
// a database. It needs no display. What it writes is in the terminal's
// encoding, and a text argument is read in it; a path argument is the file
// system's own bytes and is used as it is. Owns nothing beyond the club it
// reads or builds for one command, and the terminal's converters.
#pragma once

#include "sash/core/StrArray.h"
#include "sash/core/TerminalText.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CRow;
class CSharedClub;
class CSQLException;
class CString;
class CTBKDB;

class CCli
{
public:
    // Exit codes.
    enum
    {
        EXIT_OK = 0,            // done; the club is sound
        EXIT_FAILED = 1,        // the file could not be read or written, or is not sound
        EXIT_USAGE = 2,         // the arguments were not understood
        EXIT_NO_DATABASE = 3,   // the database is missing or the server refused the connection
        EXIT_SCHEMA = 4,        // the database does not hold a club's tables
        EXIT_CONFLICT = 5       // someone else changed a record since it was read; nothing was saved
    };

    // Output goes to pOut, messages to pErr, both in oTerminal's encoding.
    CCli(FILE* pOut, FILE* pErr, CTerminalText oTerminal = CTerminalText::FromLocale())
        : m_pOut(pOut), m_pErr(pErr), m_oTerminal(std::move(oTerminal))
    {
    }

    // Runs the command the arguments name and returns the exit code. Memory
    // that runs out ends the command with "There is not enough memory to
    // check: PATH" (the work and what it was done to) and EXIT_FAILED.
    int Run(int argc, const char* const* argv);

private:
    int Dispatch(int argc, const char* const* argv);
    // Names the work a command starts ("check") and what it is done to, for
    // the message when the memory runs out.
    void StartWork(const char* pszWork, const std::string& strOn);
    int Dump(const char* pszPath);
    int Check(const char* pszPath);
    int Demo(const char* pszPath, bool bForce);
    // Reads a club file of any version and writes it to pszNew in the current one.
    int Upgrade(const char* pszOld, const char* pszNew, bool bForce);
    // import-csv KIND CSV CLUB [--apply], the arguments after the command.
    int ImportCsv(int argc, const char* const* argv);
    // import-statement ACCOUNT CSV CLUB [--apply], the same.
    int ImportStatement(int argc, const char* const* argv);
    // The three words and --apply of an import; false for anything else.
    static bool ParseApplied(int argc, const char* const* argv, std::vector<const char*>& rvArgs, bool& rbApply);
    // An import's preview: the CSV file read and rImport prepared from its
    // bytes by fnPrepare (its Error() said when it refuses the file), then
    // its report printed. EXIT_OK after a dry run, EXIT_FAILED when the file
    // cannot be taken, APPLY when bApply says to go on.
    static constexpr int APPLY = -1;
    template <class TImport, class FPrepare>
    int Preview(const char* pszCsv, bool bApply, const TImport& rImport, FPrepare fnPrepare);
    // The account by its name (not the TOTAL row), or nullptr.
    static CRow* FindAccount(CTBKDB& rDB, const CString& strName);
    // export-list KIND CLUB OUT, the arguments after the command.
    int ExportList(int argc, const char* const* argv);
    // new-season CLUB NEW [--registered-only] [--keep-stats] [--force], the
    // arguments after the command.
    int NewSeason(int argc, const char* const* argv);
    int Export(const char* pszPath, const char* pszTarget);
    int Import(const char* pszTarget, const char* pszPath, bool bForce);
    // Writes the club to pszPath in place of what is there, then strDone
    // (made ahead, as the terminal's bytes, so that nothing fails once the
    // file is written); returns the exit code.
    int Save(CTBKDB& rDB, const char* pszPath, const std::string& strDone);
    // Reports an SQL source's failure and returns its exit code.
    int SQLFailure(const CSQLException& e);
    int Usage(const char* pszProblem);
    void Help();
    // The club of the file, read as the program opens it, or nullptr after
    // reporting why not. nExtraBytes: what follows the last table; the
    // file's version goes to pnVersion when that is given.
    std::unique_ptr<CTBKDB> Open(const char* pszPath, unsigned& nExtraBytes, uint16_t* pnVersion = nullptr);

    // A club opened from a club file or from a database (an SQLite file, a
    // server): the target names which.
    struct Club
    {
        std::unique_ptr<CTBKDB> pFile;          // a club file's club, or null
        std::unique_ptr<CSharedClub> pShared;   // a database's club with its connection, or null
        unsigned nExtraBytes = 0;               // what follows a club file's last table
        int nExit = 0;                          // when neither opened: the exit code of the failure reported

        Club();
        Club(Club&&) noexcept;
        ~Club();
        CTBKDB* DB() const;
    };
    Club OpenClub(const char* pszTarget);
    // Saves a club opened by OpenClub where it came from (a database: its
    // changes alone, never over another's); the exit code.
    int SaveClub(Club& rClub, const char* pszTarget);
    // An import applied: the club saved (SaveClub), then strDone (made ahead,
    // as the terminal's bytes); the exit code.
    int SaveApplied(Club& rClub, const char* pszTarget, const std::string& strDone);
    // A club file's path or a database's target as a message names it.
    static std::string ShownTarget(const char* pszTarget);
    // Writes the program's text, printf-style, in the terminal's encoding; a
    // path goes in through Shown.
    void Print(FILE* pTo, const char* pszFormat, ...) const __attribute__((format(printf, 3, 4)));
    void Write(FILE* pTo, std::string_view svText) const;
    // The same text as the terminal's bytes, made ahead for a message that
    // must not fail (Put takes no memory).
    std::string Text(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    std::string TextV(const char* pszFormat, va_list args) const __attribute__((format(printf, 2, 0)));
    static void Put(FILE* pTo, const std::string& strBytes);
    // The program's text, one line each after the prefix.
    void PutLines(FILE* pTo, const char* pszPrefix, const CStrArray& vLines) const;
    // A path as the program's text shows it.
    static CString Shown(const char* pszPath);

    FILE* m_pOut;                                // standard output or a test's file; not owned
    FILE* m_pErr;                                // standard error or a test's file; not owned
    const char* m_pszWork = "start";             // the work under way: a literal
    std::string m_strWorkOn = "pitchlore-cli";   // what it is done to
    CTerminalText m_oTerminal;                   // the encoding of both outputs
};
