// SortedPlace: where a text goes in a sorted list of texts: after every
// item that compares less or equal, ignoring case, as the desktop's sorted
// lists and combo boxes place a new item.
#pragma once

#include <QString>

#include <functional>

// nCount items, read through ItemText(i).
inline int SortedPlace(const QString& strText, int nCount, const std::function<QString(int)>& ItemText)
{
    int nFirst = 0;
    int nLast = nCount;
    while (nFirst < nLast)
    {
        const int nMiddle = (nFirst + nLast) / 2;
        if (QString::compare(ItemText(nMiddle), strText, Qt::CaseInsensitive) <= 0)
            nFirst = nMiddle + 1;
        else
            nLast = nMiddle;
    }
    return nFirst;
}
