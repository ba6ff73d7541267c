// The settings file: every typed read of any file, then a write that must
// read back.
#include "FuzzSupport.h"

#include "sash/core/IniFile.h"
#include "sash/core/StrArray.h"
#include "sash/core/StrCvtException.h"

// Walks up to eight sections of the input and up to eight keys in each, trying the typed reads on
// the same text and dropping their results: what matters is that they return. It then writes a key
// of its own into whatever the input left and demands the same text back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string& strPath = fuzz::ScratchFile(pData, nSize, ".ini");
    CIniFile oIni(strPath.c_str());
    CStrArray astrNames;
    oIni.ReadSectionNames(astrNames);
    for (int i = 0; i < astrNames.Size() && i < 8; ++i)
    {
        const char* pszSection = astrNames.At(i);
        CStrArray astrKeys;
        CStrArray astrValues;
        oIni.ReadSection(pszSection, astrKeys, astrValues);
        for (int k = 0; k < astrKeys.Size() && k < 8; ++k)
        {
            const char* pszKey = astrKeys.At(k);
            oIni.ReadString(pszSection, pszKey, "");
            oIni.ReadInt(pszSection, pszKey, 0);
            oIni.ReadBool(pszSection, pszKey, false);
            try
            {
                // A text that is no number may be refused with this exception; one of another type
                // would escape and end the run.
                oIni.ReadLong(pszSection, pszKey, 0);
            }
            catch (const CStrCvtException&)
            {
            }
            CStrArray astrParts;
            oIni.ReadStrings(pszSection, pszKey, ',', "", astrParts);
        }
    }
    if (oIni.WriteString("Fuzz", "Key", "a value"))
        fuzz::Require(std::string(oIni.ReadWholeString("Fuzz", "Key", "")) == "a value",
                      "a value written does not read back");
    return 0;
}
