// pitchlore-cli: the club file from a terminal and from scripts.
#include "tools/Cli.h"

#include <cstdio>

int main(int argc, char** argv)
{
    return CCli(stdout, stderr).Run(argc, argv);
}
