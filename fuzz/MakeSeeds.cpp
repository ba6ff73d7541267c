// make_seeds DIR: writes starting inputs for the harnesses into DIR/<harness>/:
// a new and a demo club, the club files of version 1 the tests hold, the demo
// club's four lists as ".dat" files (after the byte that picks the list), a
// settings file, a few numbers and dates, a spreadsheet's lists as CSV files,
// and values as SQL databases hand them.
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "app/views/transfer/ListFile.h"
#include "sash/core/Buffer.h"
#include "sash/core/MemStream.h"
#include "tools/DemoClub.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

template <typename Fn>
std::string Image(Fn fnWrite)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    fnWrite(oStream);
    oStream.Close();
    return std::string(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
}

void Put(const fs::path& rDir, const std::string& strName, const std::string& strBytes)
{
    fs::create_directories(rDir);
    std::ofstream(rDir / strName, std::ios::binary) << strBytes;
}
}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const fs::path oRoot(argv[1]);
    CTBKDB oNew;
    CTBKDB oDemo;
    CDemoClub(oDemo).Build();
    for (const char* pszHarness : {"club_file", "club_file_stream"})
    {
        Put(oRoot / pszHarness, "new.tbk", Image([&](CStream& rStream) { CClubFile::Write(oNew, rStream); }));
        Put(oRoot / pszHarness, "demo.tbk", Image([&](CStream& rStream) { CClubFile::Write(oDemo, rStream); }));
        for (const fs::directory_entry& rEntry : fs::directory_iterator(PITCHLORE_VERSION_1_CLUBS))
            if (rEntry.path().extension() == ".tbk")
                fs::copy_file(rEntry.path(), oRoot / pszHarness / ("v1-" + rEntry.path().filename().string()),
                              fs::copy_options::overwrite_existing);
    }
    const struct
    {
        char cPick;
        const char* pszMagic;
        CTable* pTable;
    } aLists[] = {{0, "TBKM", &oDemo.m_oMembers},
                  {1, "TBKX", &oDemo.m_oFixtures},
                  {2, "TBKO", &oDemo.m_oOpponents},
                  {3, "TBKR", &oDemo.m_oReferees}};
    for (const auto& oList : aLists)
        Put(oRoot / "list_file", std::string(oList.pszMagic) + ".dat",
            std::string(1, oList.cPick) + Image([&](CStream& rStream) {
                CListFile::Write(*oList.pTable, oList.pszMagic, CListFile::VERSION, rStream);
            }));
    const std::string strIni = "[Main]\nLeft=10\nTop=20\nRight=800\nBottom=600\n[TeamDlg]\nWidth=400\nHeight=300\n"
                               "[MRU]\n1=/home/sec/club.tbk\n2=\n3=C:\\clubs\\old.tbk\n; comment\n";
    Put(oRoot / "ini_text", "settings.ini", strIni);
    Put(oRoot / "ini_file", "settings.ini", strIni);
    int nSeed = 0;
    for (const char* pszText : {"12", "-0x1F", "010", "3.25", "1e308", "05/11/2024", "29/02/2000", "23:59:59", "9:05"})
        Put(oRoot / "parse", "seed" + std::to_string(nSeed++), pszText);
    // A spreadsheet's lists (after the byte that picks the list): a byte-order
    // mark, semicolons, quotes, line breaks inside quotes, UTF-8 and not.
    const struct
    {
        char cPick;
        const char* pszFile;
    } aCsv[] = {
        {0, "\xEF\xBB\xBFSurname;First Name;Address;Phone #1;Registered?;Usual Position;Notes\r\n"
            "\"O'Neil; Jr\";Tam;\"1 High St\nLittle Town\";\"01234, ext 5\";yes;Goalkeeper;\"owes \xC2\xA3"
            "5, \"\"soon\"\"\"\r\nSmith;  Ann ;;;No;defender;\r\n"},
        {1, "Club,Ground,Notes\nRed Lion,The Green,\xA3 5 a head\nBlue Star,,\n"},
        {2, "NAME,e mail,Phone #2,Favourite Colour,Name\n\"Brown, Jo\",jo@ref.org,077,red,x\n"},
        {3, "Date;Home Team;Away Team;Result\n2026-08-29;Us;Red Lion;2-1\n05/09/26;Blue Star;Us;\n"},
    };
    nSeed = 0;
    for (const auto& rCsv : aCsv)
        Put(oRoot / "csv_import", "seed" + std::to_string(nSeed++) + ".csv", std::string(1, rCsv.cPick) + rCsv.pszFile);
    // Fetched values: the first byte picks the field and the form (see the harness).
    const std::string aValues[] = {
        std::string("\x05") + "Notes of a referee",                                 // Notes, a text
        std::string("\x04") + "\xE2\x82\xAC\xC3\xA9x",                              // Code, a text
        std::string("\x06") + "2024-02-29 23:59:59",                                // Kickoff, a text
        std::string("\x09") + "2024-02-29 23:59:59.123456789",                      // Stamp, a text
        std::string("\x65") + std::string("\x3F\xF8\x00\x00\x00\x00\x00\x00", 8),   // Amount, FLOAT8 1.5
        std::string("\x46") + std::string("\x00\x00\x00\x2A", 4),                   // Number, INT4 42
        std::string("\x77") + std::string("\x00\x02\x8F\x41\x7D\x1E\x00\x00", 8),   // Stamp, TIMESTAMP
    };
    nSeed = 0;
    for (const std::string& strValue : aValues)
        Put(oRoot / "sql_value", "seed" + std::to_string(nSeed++), strValue);
    return 0;
}
