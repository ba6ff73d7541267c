// Sets one variable of the process's environment for a scope, or removes it
// (a null value), and puts back what it was, set or unset, afterwards.
#pragma once

#include <optional>
#include <string>

class CEnvScope
{
public:
    CEnvScope(const char* pszName, const char* pszValue);
    ~CEnvScope();
    CEnvScope(const CEnvScope&) = delete;
    CEnvScope& operator=(const CEnvScope&) = delete;

private:
    std::string m_strName;                 // the variable
    std::optional<std::string> m_strOld;   // its value before, if it was set
};
