/*
 * Keeps a copy of the old value, since setenv may invalidate getenv's pointer; an empty optional
 * means the variable was unset.
 */
#include "support/EnvScope.h"

#include <cstdlib>

CEnvScope::CEnvScope(const char* pszName, const char* pszValue) : m_strName(pszName)
{
    if (const char* pszOld = std::getenv(pszName))
        m_strOld = pszOld;
    if (pszValue != nullptr)
        setenv(pszName, pszValue, 1);
    else
        unsetenv(pszName);
}

CEnvScope::~CEnvScope()
{
    if (m_strOld)
        setenv(m_strName.c_str(), m_strOld->c_str(), 1);
    else
        unsetenv(m_strName.c_str());
}
