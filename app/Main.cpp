// pitchlore [FILE]: the desktop program, opening FILE when one is named.
#include "app/TBKApp.h"
#include "sash/SashMain.h"

namespace
{
CTBKApp s_oApp;   // the one application object
}  // namespace

int main(int argc, char** argv)
{
    return SashMain(argc, argv);
}
