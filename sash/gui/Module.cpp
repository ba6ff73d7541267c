/*
 * Keeps a pointer to the registered module and looks up resource files by trying one extension
 * after another.
 */
#include "sash/gui/Module.h"

#include "sash/core/Debug.h"

#include <QFile>

namespace
{
CModule* s_pModule = nullptr;   // the one module, or null

// The order decides which file wins: for icon 7, ":/icon/7.png" is taken even when "7.ico" exists
// too.
constexpr const char* s_apszExts[] = {"png", "bmp", "xpm", "ico"};
}   // namespace

CModule::CModule() : m_hInstance(nullptr)
{
    ASSERT(s_pModule == nullptr);
    s_pModule = this;
}

CModule::~CModule()
{
    // Only the registered module clears the pointer, so the end of s_oNone leaves a registration
    // alone.
    if (s_pModule == this)
        s_pModule = nullptr;
}

CModule& CModule::This()
{
    if (CHECKED(s_pModule != nullptr))
        return *s_pModule;
    // Past the failed check, an empty module that finds nothing.
    static CModule s_oNone{Unregistered{}};
    return s_oNone;
}

bool CModule::Exists()
{
    return s_pModule != nullptr;
}

CString CModule::ResourcePath(const char* pszKind, unsigned nID)
{
    for (const char* pszExt : s_apszExts)
    {
        CString strPath;
        strPath.Format(":/%s/%u.%s", pszKind, nID, pszExt);
        if (QFile::exists(QString::fromLatin1(strPath.c_str())))
            return strPath;
    }
    return CString();
}
