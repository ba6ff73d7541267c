// The settings text: any bytes load and give themselves back; an entry set
// (when the names and value are accepted) reads back as set, and the rest
// of the text is kept.
#include "FuzzSupport.h"

#include "sash/core/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText = fuzz::Text(pData, nSize);
    CIniText oText(strText);
    fuzz::Require(oText.Text() == strText, "the text does not give back its bytes");
    const std::vector<std::string> vNames = oText.SectionNames();
    for (const std::string& strName : vNames)
        oText.SectionEntries(strName);

    // The last line's pieces as a section, key and value to set.
    const size_t nFeed = strText.rfind('\n');
    const std::string strLast = nFeed == std::string::npos ? strText : strText.substr(nFeed + 1);
    const size_t nCut1 = strLast.size() / 3;
    const size_t nCut2 = 2 * strLast.size() / 3;
    const std::string strSection = strLast.substr(0, nCut1);
    const std::string strKey = strLast.substr(nCut1, nCut2 - nCut1);
    const std::string strValue = strLast.substr(nCut2);
    if (oText.Set(strSection, strKey, strValue))
    {
        const std::optional<std::string> strRead = CIniText(oText.Text()).Find(strSection, strKey);
        fuzz::Require(strRead && *strRead == strValue, "a value set does not read back");
    }
    if (!vNames.empty())
    {
        oText.DeleteKey(vNames.front(), strKey);
        oText.DeleteSection(vNames.back());
    }
    return 0;
}
