// CStatTypesDlg: the list of one kind's statistic types ("Member Statistic
// Types" and so on), where types are added, renamed and deleted; a type
// that statistics use cannot be deleted. Every change goes straight into
// the types table, which belongs to the club and outlives the dialog.
#pragma once

#include "app/views/common/TypeListDlg.h"

class CStatTypes;
class CStats;
class CWnd;

class CStatTypesDlg : public CTypeListDlg
{
public:
    // pszNoun: the kind in the singular ("Member"); setUsed: the IDs of the
    // types its statistics use.
    // REQUIRES: pszNoun != nullptr
    CStatTypesDlg(const char* pszNoun, CStatTypes& rTypes, const std::set<int>& setUsed);

    // The dialog over rParent for a kind's types, with the types its
    // statistics use.
    static void Run(CWnd& rParent, const char* pszNoun, CStatTypes& rTypes, const CStats& rStats);

    void OnInitDialog() override;

protected:
    bool EditType(CRow& rType) override;

private:
    CString m_strNoun;   // the kind, for the caption
};
