/*
 * Live captures form a chain behind one hook: a constructor installs the hook and makes itself the
 * active capture, and its destructor puts back the outer capture and the hook it found. The hook
 * copies a report into the active capture alone, so captures must end in the reverse order of
 * their creation.
 */
#include "support/ReportCapture.h"

namespace
{
CReportCapture* g_pActive = nullptr;   // the innermost live capture
}

CReportCapture::CReportCapture() : m_pfnPrevious(SetReportHook(&CReportCapture::Hook)), m_pOuter(g_pActive)
{
    g_pActive = this;
}

CReportCapture::~CReportCapture()
{
    g_pActive = m_pOuter;
    SetReportHook(m_pfnPrevious);
}

bool CReportCapture::Hook(const DebugReport& oReport)
{
    if (g_pActive == nullptr)
        return false;
    // File and expression may be null, and a std::string cannot be made from a null pointer.
    g_pActive->m_vReports.push_back({oReport.eType, oReport.pszFile ? oReport.pszFile : "", oReport.nLine,
                                     oReport.pszExpr ? oReport.pszExpr : "", oReport.pszText});
    return true;
}

bool CReportCapture::Failed(const std::string& strExpr) const
{
    for (const Entry& oEntry : m_vReports)
        if (oEntry.eType == ReportType::REPORT_ASSERT && oEntry.strExpr == strExpr)
            return true;
    return false;
}

std::string CReportCapture::Expressions() const
{
    std::string strAll;
    for (const Entry& oEntry : m_vReports)
    {
        if (oEntry.eType != ReportType::REPORT_ASSERT)
            continue;
        if (!strAll.empty())
            strAll += "; ";
        strAll += oEntry.strExpr;
    }
    return strAll;
}
