// CStream: the one abstract stream that every persisted or copied-out byte
// passes through. A concrete stream supplies the raw byte transfer, seeking,
// the end test, its own exception and the count of bytes left; the typed
// little-endian primitives are built here once on top of those. A stream
// owns nothing of what it reads into or writes from.
//
// Every failure is an exception of the stream's own kind (see Throw): code 2
// for a read, 3 for a write, 4 for a seek.
#pragma once

#include <cstdint>

class CBuffer;
class CDate;
class CDateTime;
class CString;
class CTime;

class CStream
{
public:
    // Access modes, alone or combined.
    static constexpr uint32_t GENERIC_READ = 0x80000000u;
    static constexpr uint32_t GENERIC_WRITE = 0x40000000u;

    // Seek origins.
    static constexpr int FROM_START = 0;
    static constexpr int FROM_CURRENT = 1;
    static constexpr int FROM_END = 2;

    // The error codes every stream raises for a failed transfer.
    static constexpr int READ_ERROR = 2;
    static constexpr int WRITE_ERROR = 3;
    static constexpr int SEEK_ERROR = 4;

    CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;
    virtual ~CStream() = default;

    // Reads exactly nBytes into pData or raises READ_ERROR.
    virtual void Read(void* pData, uint32_t nBytes) = 0;
    // Writes all nBytes of pData or raises WRITE_ERROR.
    virtual void Write(const void* pData, uint32_t nBytes) = 0;
    // Moves the position nOffset bytes from nOrigin and returns the new
    // position, or raises SEEK_ERROR. From the end, a file adds the offset to
    // its size (negative goes back) while a memory stream subtracts it (the
    // offset counts backwards); Seek(0, FROM_END) is the end for both.
    virtual uint32_t Seek(int32_t nOffset, int nOrigin) = 0;
    // True when the position is at or past the end of the data.
    virtual bool IsEOF() = 0;
    // Raises the stream's own exception type with nErrCode.
    [[noreturn]] virtual void Throw(int nErrCode) = 0;

    // The typed primitives. Byte images (little-endian, nothing padded):
    //   integers      := 4, 2 or 1 bytes of the value
    //   bool          := 1 byte: 1 for true, 0 for false (any non-zero reads as true)
    //   CDate, CTime,
    //   CDateTime     := the 4 bytes of the class's 32-bit value
    //   CBuffer       := count: uint32, then count bytes
    //   text          := count: uint32 = length + 1, then the text and its NUL
    //   CString       := count: uint32 = capacity of the string's block, then
    //                    the text, its NUL and count - length - 1 more bytes
    //                    that carry no meaning (written as zeros); an empty
    //                    string is count 0 and nothing else
    // Reading a CString or CBuffer whose count exceeds Remaining() raises
    // READ_ERROR before anything is allocated; a string count of 0 leaves the
    // string as it was.
    virtual void Read(CBuffer& rBuffer);
    virtual void Read(CDateTime& rDateTime);
    virtual void Read(CTime& rTime);
    virtual void Read(CDate& rDate);
    virtual void Read(CString& strText);
    virtual void Read(uint32_t& nValue);
    virtual void Read(uint16_t& nValue);
    virtual void Read(uint8_t& nValue);
    virtual void Read(int32_t& nValue);
    virtual void Read(int16_t& nValue);
    virtual void Read(int8_t& nValue);
    virtual void Read(bool& bValue);

    virtual void Write(const CBuffer& rBuffer);
    virtual void Write(const CDateTime& rDateTime);
    virtual void Write(const CTime& rTime);
    virtual void Write(const CDate& rDate);
    // REQUIRES: pszText != nullptr
    virtual void Write(const char* pszText);
    virtual void Write(const CString& strText);
    virtual void Write(uint32_t nValue);
    virtual void Write(uint16_t nValue);
    virtual void Write(uint8_t nValue);
    virtual void Write(int32_t nValue);
    virtual void Write(int16_t nValue);
    virtual void Write(int8_t nValue);
    virtual void Write(bool bValue);

    // The number of bytes a read can still deliver from the current position
    // (0 at or past the end, and for a closed stream). A reader that takes a
    // count from the data checks it against this before allocating for it.
    virtual uint32_t Remaining() = 0;

    // Reads bytes up to CR, LF or the end of the data and returns them without
    // the line break; a CR LF pair is one break. Empty when already at the end.
    CString ReadLine();
    // Writes the text (no count) and then CR LF.
    // REQUIRES: pszText != nullptr
    void WriteLine(const char* pszText);

    // 0 when closed, else the access mode the stream was opened with.
    uint32_t Mode() const { return m_nMode; }

protected:
    uint32_t m_nMode = 0;   // access mode of the open stream; 0 when closed
};
