// The record-list tests that run on the demo club: the view test kit with
// the demo season written to a club file and opened in the program. Its
// users link the command-line tool's core, which builds the demo club.
#pragma once

#include "ViewTestKit.h"

#include "tools/DemoClub.h"

class DemoClubViewTest : public ViewTest
{
protected:
    void OpenDemoClub()
    {
        CTBKDB oDemo;
        CDemoClub(oDemo).Build();
        const std::string strPath = m_oDir.File("demo.tbk");
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(oDemo, oFile);
        oFile.Close();
        ASSERT_TRUE(m_oApp.Cmds().OpenFile(strPath.c_str()));
        ProcessEvents();
    }
};
