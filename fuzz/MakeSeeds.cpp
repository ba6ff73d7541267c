// make_seeds DIR: writes starting inputs for the harnesses into DIR/<harness>/:
// a new and a demo club, the club files of version 1 the tests hold, the demo
// club's four lists as ".dat" files (after the byte that picks the list), a
// settings file, a few numbers and dates.
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "app/views/ListFile.h"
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

void Put(const fs::path& oDir, const std::string& strName, const std::string& strBytes)
{
    fs::create_directories(oDir);
    std::ofstream(oDir / strName, std::ios::binary) << strBytes;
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
    return 0;
}
