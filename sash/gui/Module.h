// CModule: the module record through which every resource is found. Exactly
// one exists, a member of the application object; making it registers it as
// the process's module and destroying it unregisters it.
//
// Resources are files of the program's Qt resource tree, by kind and number:
// ":/<kind>/<number>.<ext>" with the kinds "bitmap", "icon" and "cursor" and
// the first of the extensions png, bmp, xpm, ico that exists.
#pragma once

#include "sash/core/String.h"

class CModule
{
public:
    CModule();
    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;
    ~CModule();

    // REQUIRES: a module exists
    static CModule& This();
    static bool Exists();

    const void* Handle() const { return m_hInstance; }
    void Handle(const void* hInstance) { m_hInstance = hInstance; }

    // The path of resource nID of a kind, or empty when there is none.
    static CString ResourcePath(const char* pszKind, unsigned nID);

private:
    struct Unregistered
    {
    };
    explicit CModule(Unregistered) : m_hInstance(nullptr) {}

    const void* m_hInstance;   // the instance handle the entry point stores; not owned
};
