// pitchlore-cli: the club file from a terminal and from scripts.
#include "sash/core/File.h"
#include "tools/Cli.h"

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "");   // the terminal's encoding, for what is written and read
    CFile::FailWritesPastSizeLimit();
    return CCli(stdout, stderr).Run(argc, argv);
}
