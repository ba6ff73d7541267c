// CFaultList: the fault lines of a soundness check, a bounded number of each
// kind: the first LISTED faults of a kind are listed in the order found, the
// rest only counted, and "... and N more like this" follows the last one
// listed. A kind is a fault's format and the table it is found in, so the
// lines a check keeps, and the memory it takes for them, do not grow with the
// number of faulty rows. Owns its lines; refers to nothing.
#pragma once

#include "sash/core/StrArray.h"
#include "sash/core/String.h"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

class CTable;

class CFaultList
{
public:
    static constexpr int LISTED = 20;   // faults of a kind listed before they are only counted

    // A fault of the kind (rTable, pszFormat), formatted only when it is
    // listed. REQUIRES: pszFormat is a literal (its text names the kind)
    void Add(const CTable& rTable, const char* pszFormat, ...) __attribute__((format(printf, 3, 4)));

    // How many faults were added, listed or not.
    int Count() const { return m_nCount; }
    // The listed faults in the order found, each kind's count of the rest
    // after its last listed one; empty when no fault was added.
    CStrArray Lines() const;

private:
    using Kind = std::pair<const CTable*, std::string_view>;

    struct Line
    {
        CString strText;
        const int* pnFound;   // the kind's count when this is its last listed line, else null; not owned
    };

    std::map<Kind, int> m_mapFound;   // faults found of each kind
    std::vector<Line> m_vLines;       // the listed ones
    int m_nCount = 0;
};
