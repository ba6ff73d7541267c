/*
 * Converts between CSQLValue and the bytes PostgreSQL sends and takes in its binary format. Encode
 * and Decode switch on the server's type identifier and share the byte-order helpers and the two
 * epoch constants, so a change to one direction needs its mirror in the other. Calendar timestamps
 * go through StampMicros on the way out and StampOf on the way in. Nothing is kept between calls,
 * and a refused conversion leaves the caller's output as it was.
 */
#include "quire/sql/postgres/PostgresTypes.h"

#include "quire/CivilDays.h"

#include <bit>
#include <cstring>
#include <endian.h>
#include <limits>

namespace
{
constexpr int64_t EPOCH_2000 = 946684800;   // 2000-01-01 00:00:00 UTC in Unix seconds
constexpr int64_t MICROS = 1000000;

// The same moment as EPOCH_2000 in another unit: 10957 * 86400 = 946684800.
constexpr int64_t DAYS_TO_2000 = 10957;    // 2000-01-01 in days since 1970-01-01

// Takes the bytes by shifting, highest first, so the host's own byte order plays no part: int16_t
// 258 gives the bytes 1, 2. A negative value is widened with its sign and its low bytes are kept,
// so -1 gives FF FF.
template <class T>
std::string BigEndian(T nValue)
{
    std::string strBytes(sizeof(T), '\0');
    for (size_t n = 0; n < sizeof(T); ++n)
        strBytes[n] = static_cast<char>((static_cast<uint64_t>(nValue) >> (8 * (sizeof(T) - 1 - n))) & 0xFF);
    return strBytes;
}

// Reads sizeof(T) bytes without looking at the length, so the caller checks the size first, as
// Decode does. The final cast brings the sign back: FF FE read as int16_t is -2.
template <class T>
T FromBigEndian(std::string_view svBytes)
{
    uint64_t nValue = 0;
    for (size_t n = 0; n < sizeof(T); ++n)
        nValue = (nValue << 8) | static_cast<unsigned char>(svBytes[n]);
    return static_cast<T>(nValue);
}

// Digits below a microsecond are dropped. 2000-01-02 00:00:01 with a fraction of 5000 is day
// 10958, so 86401 seconds after the epoch, and gives 86401000005.
int64_t StampMicros(const CTimeStamp& rStamp)
{
    const int64_t nDays = CCivilDays::FromCivil(rStamp.m_nYear, rStamp.m_nMonth, rStamp.m_nDay);
    const int64_t nSeconds = nDays * 86400 + rStamp.m_nHour * 3600 + rStamp.m_nMinute * 60 + rStamp.m_nSecond;
    return (nSeconds - EPOCH_2000) * MICROS + rStamp.m_nFraction / 1000;
}

// False for a moment outside the years a timestamp holds: the server keeps
// some 294 000 years each way, and infinity as the largest and smallest
// count.
bool StampOf(int64_t nMicros, CTimeStamp& rStamp)
{
    // Rounding down keeps the time of day positive before 2000: -1 gives second 946684799, day
    // 10956, 86399 seconds into it and a fraction of 999999, so 1999-12-31 23:59:59.999999.
    const int64_t nSeconds = CCivilDays::FloorDiv(nMicros, MICROS) + EPOCH_2000;
    const int64_t nDays = CCivilDays::FloorDiv(nSeconds, 86400);
    const int64_t nInDay = nSeconds - nDays * 86400;
    const int64_t nFraction = (nMicros % MICROS + MICROS) % MICROS;   // the floor times MICROS could overflow
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CCivilDays::ToCivil(nDays, y, m, d);
    // Must come before the cast to int16_t below, which would turn a far year into a wrong one.
    if (y < std::numeric_limits<int16_t>::min() || y > std::numeric_limits<int16_t>::max())
        return false;
    rStamp = {static_cast<int16_t>(y),
              static_cast<uint16_t>(m),
              static_cast<uint16_t>(d),
              static_cast<uint16_t>(nInDay / 3600),
              static_cast<uint16_t>(nInDay / 60 % 60),
              static_cast<uint16_t>(nInDay % 60),
              static_cast<uint32_t>(nFraction * 1000)};
    return true;
}

// A BOOL value keeps its 0 or 1 in m_nInt, so it can go wherever an integer can.
bool IsInteger(const CSQLValue& rValue)
{
    return rValue.m_eKind == CSQLValue::EKind::INTEGER || rValue.m_eKind == CSQLValue::EKind::BOOL;
}
}   // namespace

// A value of kind NUL gives false for every type, so a null has to be dealt with before this call.
bool PostgresTypes::Encode(const CSQLValue& rValue, unsigned nType, std::string& strBytes)
{
    using EKind = CSQLValue::EKind;
    switch (nType)
    {
    case INT2:
    case INT4:
    case INT8:
        if (!IsInteger(rValue))
            return false;
        // The type of the argument sets how many bytes BigEndian writes: 2, 4 or 8.
        strBytes = nType == INT2   ? BigEndian(static_cast<int16_t>(rValue.m_nInt))
                   : nType == INT4 ? BigEndian(static_cast<int32_t>(rValue.m_nInt))
                                   : BigEndian(rValue.m_nInt);
        return true;
    case FLOAT8:
    case FLOAT4:
    {
        const double dValue = rValue.m_eKind == EKind::REAL ? rValue.m_dReal : static_cast<double>(rValue.m_nInt);
        if (rValue.m_eKind != EKind::REAL && !IsInteger(rValue))
            return false;
        // The bit pattern is sent, not the number converted to an integer: 1.0 as FLOAT8 starts
        // with the bytes 3F F0. FLOAT4 first rounds to the nearest float.
        strBytes = nType == FLOAT8 ? BigEndian(std::bit_cast<uint64_t>(dValue))
                                   : BigEndian(std::bit_cast<uint32_t>(static_cast<float>(dValue)));
        return true;
    }
    case BOOL:
        if (!IsInteger(rValue))
            return false;
        strBytes.assign(1, rValue.m_nInt != 0 ? '\1' : '\0');
        return true;
    case TEXT:
    case VARCHAR:
    case BPCHAR:
        if (rValue.m_eKind != EKind::TEXT)
            return false;
        strBytes = rValue.m_strText;
        return true;
    case TIMESTAMPTZ:
        if (rValue.m_eKind != EKind::INSTANT)
            return false;
        // Unix seconds to microseconds since 2000: 946684801 gives 1000000.
        strBytes = BigEndian((rValue.m_nInt - EPOCH_2000) * MICROS);
        return true;
    case DATE:
        if (rValue.m_eKind != EKind::DATE)
            return false;
        strBytes = BigEndian(static_cast<int32_t>(rValue.m_nInt - DAYS_TO_2000));
        return true;
    // Takes two kinds: a STAMP by its calendar fields, an INSTANT as its clock time in UTC.
    case TIMESTAMP:
        if (rValue.m_eKind == EKind::STAMP)
            strBytes = BigEndian(StampMicros(rValue.m_oStamp));
        else if (rValue.m_eKind == EKind::INSTANT)
            strBytes = BigEndian((rValue.m_nInt - EPOCH_2000) * MICROS);
        else
            return false;
        return true;
    default:
        return false;
    }
}

bool PostgresTypes::IsText(unsigned nType)
{
    return nType == TEXT || nType == VARCHAR || nType == BPCHAR;
}

// The size is checked before any byte is read, and rValue is written after the last check that can
// fail. Text types end in the default case as UNKNOWN.
PostgresTypes::EDecoded PostgresTypes::Decode(std::string_view svBytes, unsigned nType, CSQLValue& rValue)
{
    using EKind = CSQLValue::EKind;
    const auto Sized = [&svBytes](size_t nSize) { return svBytes.size() == nSize; };
    switch (nType)
    {
    case INT2:
    case INT4:
    case INT8:
    {
        const size_t nSize = nType == INT2 ? 2 : nType == INT4 ? 4 : 8;
        if (!Sized(nSize))
            return EDecoded::UNKNOWN;
        rValue.m_eKind = EKind::INTEGER;
        rValue.m_nInt = nSize == 2   ? FromBigEndian<int16_t>(svBytes)
                        : nSize == 4 ? FromBigEndian<int32_t>(svBytes)
                                     : FromBigEndian<int64_t>(svBytes);
        return EDecoded::VALUE;
    }
    case FLOAT8:
        if (!Sized(8))
            return EDecoded::UNKNOWN;
        rValue.m_eKind = EKind::REAL;
        rValue.m_dReal = std::bit_cast<double>(FromBigEndian<uint64_t>(svBytes));
        return EDecoded::VALUE;
    case FLOAT4:
        if (!Sized(4))
            return EDecoded::UNKNOWN;
        rValue.m_eKind = EKind::REAL;
        rValue.m_dReal = std::bit_cast<float>(FromBigEndian<uint32_t>(svBytes));
        return EDecoded::VALUE;
    case BOOL:
        if (!Sized(1))
            return EDecoded::UNKNOWN;
        rValue.m_eKind = EKind::BOOL;
        rValue.m_nInt = svBytes[0] != 0 ? 1 : 0;
        return EDecoded::VALUE;
    case TIMESTAMPTZ:
        if (!Sized(8))
            return EDecoded::UNKNOWN;
        rValue.m_eKind = EKind::INSTANT;
        // Rounds down to the whole second, also before 2000: -1 gives 946684799.
        rValue.m_nInt = CCivilDays::FloorDiv(FromBigEndian<int64_t>(svBytes), MICROS) + EPOCH_2000;
        return EDecoded::VALUE;
    case DATE:
        if (!Sized(4))
            return EDecoded::UNKNOWN;
        rValue.m_eKind = EKind::DATE;
        // The constant is 64-bit, so the sum cannot overflow whatever day count arrives; 1 gives
        // 10958.
        rValue.m_nInt = FromBigEndian<int32_t>(svBytes) + DAYS_TO_2000;
        return EDecoded::VALUE;
    case TIMESTAMP:
        if (!Sized(8))
            return EDecoded::UNKNOWN;
        // The kind is set after this succeeds, so an OUT_OF_RANGE value keeps its old kind and
        // stamp.
        if (!StampOf(FromBigEndian<int64_t>(svBytes), rValue.m_oStamp))
            return EDecoded::OUT_OF_RANGE;
        rValue.m_eKind = EKind::STAMP;
        return EDecoded::VALUE;
    default:
        return EDecoded::UNKNOWN;
    }
}
