// The number, money, date and time parsers: any text is a value or the
// conversion error; a value formatted reads back as itself.
#include "FuzzSupport.h"

#include "app/club/Money.h"
#include "sash/core/Date.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrCvtException.h"
#include "sash/core/Time.h"

namespace
{
template <typename Fn>
void Try(Fn fnParse)
{
    try
    {
        fnParse();
    }
    catch (const CStrCvtException&)
    {
    }
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText = fuzz::Text(pData, nSize);
    const char* pszText = strText.c_str();   // up to the first NUL, as a text box gives it
    Try([&] {
        const int nValue = CStrCvt::ParseInt(pszText);
        fuzz::Require(CStrCvt::ParseInt(CStrCvt::FormatInt(nValue)) == nValue, "int round trip");
    });
    Try([&] {
        const long nValue = CStrCvt::ParseLong(pszText);
        fuzz::Require(CStrCvt::ParseLong(CStrCvt::FormatLong(nValue)) == nValue, "long round trip");
    });
    Try([&] { CStrCvt::ParseDouble(pszText); });
    Try([&] {
        const int nPence = CMoney::ParsePounds(pszText);
        fuzz::Require(CMoney::ParsePounds(CMoney::Format(nPence)) == nPence, "money round trip");
    });
    Try([&] {
        CDate oDate;
        if (!oDate.Parse(pszText))
            return;
        CDate oBack;
        fuzz::Require(oBack.Parse(oDate.Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR)) &&
                          oBack == oDate,
                      "date round trip");
    });
    Try([&] {
        CTime oTime;
        if (!oTime.Parse(pszText))
            return;
        CTime oBack;
        fuzz::Require(oBack.Parse(oTime.Format(CTime::FMT_HOURS | CTime::FMT_MINS | CTime::FMT_SECS)) && oBack == oTime,
                      "time round trip");
    });
    return 0;
}
