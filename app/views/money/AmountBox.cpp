#include "app/views/money/AmountBox.h"

#include "app/club/Money.h"
#include "sash/core/StrCvtException.h"

void CAmountBox::Pence(int nPence)
{
    Text(CMoney::Format(nPence));
}

bool CAmountBox::ReadPence(int& nPence)
{
    const CString strText = Text();
    if (strText.Empty())
    {
        nPence = 0;
        return true;
    }
    try
    {
        nPence = CMoney::ParsePounds(strText);
        return true;
    }
    catch (const CStrCvtException& e)
    {
        AlertMsg("%s", e.ErrorText().c_str());
        Focus();
        return false;
    }
}
