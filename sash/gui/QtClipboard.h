// CQtClipboard: the system clipboard for the clipboard stream, over the
// toolkit's clipboard. Plain text (format 1) is the toolkit's text, in the
// program's code page; formats registered by name travel as data of their
// own MIME type. What is set between Empty and Close is handed over as one
// set of data on Close, as the desktop clipboard takes it. Owns that data
// until then; the program installs one object at start-up and keeps it.
#pragma once

#include "sash/core/ClipboardService.h"

#include <map>
#include <memory>
#include <string>

class QMimeData;

class CQtClipboard : public CClipboardService
{
public:
    static constexpr uint32_t CF_TEXT = 1;
    static constexpr uint32_t FIRST_REGISTERED = 0xC000;

    CQtClipboard();
    ~CQtClipboard() override;

    bool Open() override;
    void Close() override;
    bool Empty() override;
    bool Get(uint32_t nFormat, CBuffer& rData) override;
    bool Set(uint32_t nFormat, const CBuffer& rData) override;
    uint32_t RegisterFormat(const char* pszName) override;
    CString RegisteredName(uint32_t nFormat) override;

private:
    // The MIME type a registered format travels as, or empty for none.
    std::string MimeType(uint32_t nFormat) const;

    std::unique_ptr<QMimeData> m_pPending;          // data set since Empty, handed over on Close
    std::map<std::string, uint32_t> m_mapFormats;   // registered name -> number
    bool m_bOpen;                                   // between Open and Close
};
