// The PostgreSQL types the sources exchange and their binary formats: big-
// endian integers and reals, one byte for a truth value, microseconds since
// 2000-01-01 00:00:00 for timestamps, days since 2000-01-01 for dates. Plain
// functions on plain values.
#pragma once

#include "quire/SQLValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace PostgresTypes
{
// Type identifiers of the server's catalogue.
enum : unsigned
{
    BOOL = 16,
    INT8 = 20,
    INT2 = 21,
    INT4 = 23,
    TEXT = 25,
    FLOAT4 = 700,
    FLOAT8 = 701,
    BPCHAR = 1042,
    VARCHAR = 1043,
    DATE = 1082,
    TIMESTAMP = 1114,
    TIMESTAMPTZ = 1184
};

// The value in the binary format of the type; false when the value's kind
// does not go into that type.
bool Encode(const CSQLValue& rValue, unsigned nType, std::string& strBytes);
// Whether values of the type are texts (TEXT, VARCHAR, BPCHAR), which are
// not decoded but read by CSQLValue::Text, which measures them first.
bool IsText(unsigned nType);
enum class EDecoded
{
    VALUE,         // oValue holds it
    UNKNOWN,       // a type not exchanged, or bytes of the wrong size for it
    OUT_OF_RANGE   // a timestamp outside the years a timestamp field holds (infinity among them)
};

// The value of the binary bytes of a type that is not a text.
EDecoded Decode(std::string_view svBytes, unsigned nType, CSQLValue& rValue);
}   // namespace PostgresTypes
