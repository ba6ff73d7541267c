// SortedPlace: where a text goes in a sorted list of texts (a list box or
// combo box made sorted): after every item that sorts before it or with it,
// in the order people read names (CCollation: case and accents set aside
// first), so that "Şahin" stands among the S's as it does in the lists.
#pragma once

#include "sash/core/Collation.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>

// nCount items, read through ItemText(i).
inline int SortedPlace(const QString& strText, int nCount, const std::function<QString(int)>& ItemText)
{
    const QByteArray oText = strText.toUtf8();
    int nFirst = 0;
    int nLast = nCount;
    while (nFirst < nLast)
    {
        const int nMiddle = (nFirst + nLast) / 2;
        const QByteArray oItem = ItemText(nMiddle).toUtf8();
        if (CCollation::Compare(std::string_view(oItem.constData(), static_cast<size_t>(oItem.size())),
                                std::string_view(oText.constData(), static_cast<size_t>(oText.size()))) <= 0)
            nFirst = nMiddle + 1;
        else
            nLast = nMiddle;
    }
    return nFirst;
}
