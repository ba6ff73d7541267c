// CAppView: the view of the open club inside the main window. It owns the
// split window that holds the icon bar and the data views, and fills its
// client area with it. The document it shows owns the club; the views' host
// is the application's.
#pragma once

#include "app/ViewSplitWnd.h"
#include "sash/gui/View.h"

class CTBKDoc;
class CViewHost;

class CAppView : public CView
{
public:
    // rHost: what the data views are handed.
    CAppView(CTBKDoc& rDoc, CViewHost& rHost);
    ~CAppView() override;

    CViewSplitWnd& SplitWnd() { return m_oSplitWnd; }
    const CViewSplitWnd& SplitWnd() const { return m_oSplitWnd; }

    void OnCreate(const CRect& rcClient) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;

private:
    CViewSplitWnd m_oSplitWnd;   // the icon bar and the data views
};
