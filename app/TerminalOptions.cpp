/*
 * Compares the first argument with the known options, prints the matching text to the stream given
 * at construction, and returns whether it did, so the caller knows to end or go on.
 */
#include "app/TerminalOptions.h"

#include "app/Version.h"

#include <cstring>

namespace
{
const char* const HELP = "Usage: pitchlore [FILE]\n"
                         "\n"
                         "Keeps the records of an amateur football club in a Pitchlore club file\n"
                         "(.tbk). Starts the program and opens FILE when one is given.\n"
                         "\n"
                         "Options:\n"
                         "  --help     show this help and exit\n"
                         "  --version  show the version and exit\n"
                         "\n"
                         "Environment:\n"
                         "  PITCHLORE_SETTINGS_DIR  the folder for the settings (Pitchlore.ini) and the\n"
                         "                          trace log of this run, created when missing\n"
                         "\n"
                         "The toolkit's own options (for example -platform offscreen) are taken as\n"
                         "well. pitchlore-cli works on club files from a terminal: pitchlore-cli --help.\n";

bool Is(const char* pszArg, const char* pszLong, const char* pszShort)
{
    // An option without a short form passes null, which strcmp must not be given, so the null test
    // comes first.
    return std::strcmp(pszArg, pszLong) == 0 || (pszShort != nullptr && std::strcmp(pszArg, pszShort) == 0);
}
}   // namespace

bool CTerminalOptions::Answered(int argc, const char* const* argv)
{
    // argv[0] is the program's name, so below 2 there is no argument to compare.
    if (argc < 2)
        return false;
    // Later arguments are ignored: "club.tbk --help" returns false, "--help club.tbk" prints the
    // help.
    if (Is(argv[1], "--help", "-h"))
        Help();
    else if (Is(argv[1], "--version", nullptr))
        Version();
    else
        return false;
    // Empties the stdio buffer, so the text is written out before the caller acts on true.
    std::fflush(m_pOut);
    return true;
}

void CTerminalOptions::Help()
{
    std::fputs(HELP, m_pOut);
}

void CTerminalOptions::Version()
{
    std::fprintf(m_pOut, "pitchlore %s\n", PITCHLORE_VERSION_TEXT);
}
