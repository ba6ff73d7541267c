// pitchlore-cli: the club file from a terminal and from scripts.
#include "sash/core/File.h"
#include "tools/Cli.h"

#include <cstdio>

int main(int argc, char** argv)
{
    CFile::FailWritesPastSizeLimit();
    return CCli(stdout, stderr).Run(argc, argv);
}
