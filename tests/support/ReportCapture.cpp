/*
 * Collects reports in the innermost live capture. Live captures form a stack linked through
 * m_pOuter with s_pActive at its top, and the static hook finds the recording object through that
 * pointer. Captures must end in the reverse order of their making, as nested scopes do.
 */
#include "support/ReportCapture.h"

namespace
{
CReportCapture* s_pActive = nullptr;   // the innermost live capture
}

CReportCapture::CReportCapture() : m_pfnPrevious(SetReportHook(&CReportCapture::Hook)), m_pOuter(s_pActive)
{
    s_pActive = this;
}

CReportCapture::~CReportCapture()
{
    s_pActive = m_pOuter;
    SetReportHook(m_pfnPrevious);
}

bool CReportCapture::Hook(const DebugReport& rReport)
{
    if (s_pActive == nullptr)
        return false;
    // A null file or expression is kept as an empty string, because a std::string cannot be built
    // from null.
    s_pActive->m_vReports.push_back({rReport.eType, rReport.pszFile ? rReport.pszFile : "", rReport.nLine,
                                     rReport.pszExpr ? rReport.pszExpr : "", rReport.pszText});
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
