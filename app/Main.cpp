// pitchlore [FILE]: the desktop program, opening FILE when one is named.
#include "app/TBKApp.h"
#include "sash/gui/SashMain.h"

namespace
{
CTBKApp s_oApp;   // the one application object
}  // namespace

int main(int argc, char** argv)
{
    return SashMain(argc, argv);
}
