// pitchlore [FILE]: the desktop program, opening FILE when one is named;
// pitchlore --help and --version answer in the terminal without a window.
#include "app/TBKApp.h"
#include "app/TerminalOptions.h"
#include "sash/core/File.h"
#include "sash/gui/SashMain.h"

#include <cstdio>

namespace
{
CTBKApp s_oApp;   // the one application object
}   // namespace

int main(int argc, char** argv)
{
    if (CTerminalOptions(stdout).Answered(argc, argv))
        return 0;
    CFile::FailWritesPastSizeLimit();
    return SashMain(argc, argv);
}
