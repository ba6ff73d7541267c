// CDoc: a document of the program, named by its path ("Untitled" until it
// is first saved) and read from and written to a file by the derived class.
// Saving never loses the earlier file (CSafeSave writes it). A file error
// is shown to the user once, with its own text, in a warning box of the main
// window, and so is running out of memory while loading.
#pragma once

#include "sash/core/Path.h"

class CStream;

class CDoc
{
public:
    static constexpr const char* UNTITLED = "Untitled";

    CDoc();
    CDoc(const CDoc&) = delete;
    CDoc& operator=(const CDoc&) = delete;
    virtual ~CDoc();

    // REQUIRES: pszPath != nullptr
    void Path(const char* pszPath);
    const CPath& Path() const { return m_strPath; }

    virtual bool Modified() const;
    virtual bool IsUntitled() const;
    // What the window's title names the document by: its path, unless the
    // document lives elsewhere (a database) and says so.
    virtual CString DisplayName() const;
    // The document's own format. REQUIRES: overridden by every document that is loaded or saved
    virtual void Read(CStream& rStream);
    virtual void Write(CStream& rStream);
    // False after a file error, which has been shown. Work that takes a
    // while shows its progress in the status bar.
    virtual bool Load();
    virtual bool Save();

protected:
    CPath m_strPath;   // where the document lives, or "Untitled"

private:
    CString WorkName(const char* pszWork) const;
};
