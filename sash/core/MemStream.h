// CMemStream: a stream over the bytes of a CBuffer. The buffer belongs to the
// caller and must outlive the stream; the stream only resizes it. Writing
// grows the block by at least 1 KiB at a time and Close trims it to exactly
// the bytes written, so after Close the buffer holds the stream's data.
//
// Positions are unsigned. A seek to beyond the data raises code 4 after the
// position has moved; until a later seek brings it back, reads raise 2 and
// writes raise 3, so nothing is ever read or written outside the data.
#pragma once

#include "sash/core/Stream.h"

class CBuffer;

class CMemStream : public CStream
{
public:
    static constexpr uint32_t GROWTH = 1024;   // the least a write grows the block by

    // Closed, with the capacity and end taken from the buffer's size.
    explicit CMemStream(CBuffer& rBuffer);
    // Closes the stream if it is still open.
    ~CMemStream() override;

    // Opens for writing into an emptied block of GROWTH bytes.
    void Create();
    // Opens for reading the bytes the buffer holds now.
    void Open();
    // After writing, trims the buffer to exactly the bytes written.
    void Close();

    using CStream::Read;
    using CStream::Write;
    // Raises 2 unless the stream is open and nBytes lie between the position
    // and the end; the position then does not move.
    void Read(void* pData, uint32_t nBytes) override;
    // Raises 3 unless the stream is open for writing. Writing in the middle
    // overwrites without shifting.
    void Write(const void* pData, uint32_t nBytes) override;
    // From the end, the offset counts backwards. Raises 4 when the new
    // position is beyond the end (or the origin is unknown).
    uint32_t Seek(int32_t nOffset, int nOrigin) override;
    bool IsEOF() override { return m_nPos >= m_nEnd; }
    [[noreturn]] void Throw(int nErrCode) override;
    uint32_t Remaining() override;

    uint32_t Capacity() const { return m_nCapacity; }
    uint32_t End() const { return m_nEnd; }
    uint32_t Position() const { return m_nPos; }

private:
    // Makes room for nBytes at the position; false when that cannot be
    // represented in 32 bits.
    bool Reserve(uint32_t nBytes);

    CBuffer& m_oBuffer;     // the bytes; not owned
    uint8_t* m_pBuffer;     // m_oBuffer's bytes while open, else null
    uint32_t m_nCapacity;   // bytes allocated in the buffer
    uint32_t m_nEnd;        // count of valid data bytes
    uint32_t m_nPos;        // current position; beyond m_nEnd only after a failed seek
};
