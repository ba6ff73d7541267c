// What a writer puts in a memory stream, as a byte string: an image, a dump.
#pragma once

#include "sash/core/Buffer.h"
#include "sash/core/MemStream.h"

#include <string>

// The bytes fWrite(stream) writes to a memory stream.
template <class F>
std::string BytesWritten(F fWrite)
{
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    fWrite(static_cast<CStream&>(oStream));
    oStream.Close();
    return std::string(reinterpret_cast<const char*>(oBuffer.Buffer()), oBuffer.Size());
}

// The debug listing of a table, a result set or a database.
template <class T>
std::string DumpOf(const T& rSource)
{
    return BytesWritten([&rSource](CStream& rStream) { rSource.Dump(rStream); });
}
