// CClipboard: one format of the system clipboard as a stream. Reading copies
// the clipboard's data into a buffer of its own and reads it through a memory
// stream; writing collects the bytes the same way and hands them to the
// clipboard on Close, exactly as written (no NUL is added). The object owns
// the buffer and the stream while open, and holds the clipboard from Open
// until Close or its destruction, even when Open failed part-way.
//
// Failures raise CMemStreamException: 0 when the clipboard cannot be had or
// holds nothing in the format, 1 when it cannot be emptied or does not take
// the data on Close, and 2, 3, 4 from the memory stream.
#pragma once

#include "sash/core/Stream.h"
#include "sash/core/String.h"

#include <memory>

class CBuffer;
class CClipboardService;
class CMemStream;

class CClipboard : public CStream
{
public:
    static constexpr uint32_t CF_TEXT = 1;   // plain 8-bit text

    CClipboard();
    // Closes the stream; a failure to hand the data over is not raised here.
    ~CClipboard() override;

    // REQUIRES: (nMode == GENERIC_READ) || (nMode == GENERIC_WRITE)
    void Open(uint32_t nMode, uint32_t nFormat);
    // After writing, hands the data over, once: the stream is closed and the
    // clipboard released before a refused hand-over is raised.
    void Close();

    using CStream::Read;
    using CStream::Write;
    // REQUIRES: m_pStream != nullptr (for all five)
    void Read(void* pData, uint32_t nBytes) override;
    void Write(const void* pData, uint32_t nBytes) override;
    uint32_t Seek(int32_t nOffset, int nOrigin) override;
    bool IsEOF() override;
    [[noreturn]] void Throw(int nErrCode) override;
    uint32_t Remaining() override;

    uint32_t Format() const { return m_nFormat; }

    // Puts the text on the clipboard as CF_TEXT; returns whether it was taken.
    static bool CopyText(const char* pszText);
    // The number of a format registered by name, or 0.
    static uint32_t RegisterFormat(const char* pszName);
    // "CF_TEXT" ... "CF_LOCALE" for the predefined formats 1 to 16, the name
    // of a registered format above 0xBFFF (at most 260 characters), else empty.
    static CString FormatName(uint32_t nFormat);

private:
    // True when there is a memory stream; reports the misuse otherwise.
    bool HasStream() const;

    std::unique_ptr<CBuffer> m_pBuffer;      // the data while open
    std::unique_ptr<CMemStream> m_pStream;   // the stream over m_pBuffer while open
    uint32_t m_nFormat;                      // the clipboard format of the data
    CClipboardService* m_pService;           // the clipboard held open; not owned, null when not held
};
