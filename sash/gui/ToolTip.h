// CToolTip: shows a short text over a tool: a window (TTF_IDISHWND) or a
// rectangle of a window. A tool's text is given, or asked for from the
// tool's parent (TTN_NEEDTEXT) when it is LPSTR_TEXTCALLBACK. The tool tip
// watches its tools' windows while they exist; it owns its list of tools,
// never the windows.
#pragma once

#include "sash/gui/StdCtrl.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class CToolTip : public CStdCtrl
{
public:
    CToolTip();
    ~CToolTip() override;

    // Makes the tool tip's own (never shown) top-level window.
    // REQUIRES: no window yet
    bool Create(CWnd& rParent);
    using CStdCtrl::Create;

    // With TTF_IDISHWND uID is the tool's window and prcRect must be null;
    // without it prcRect is the tool's rectangle in rParent.
    // REQUIRES: the rectangle rule above; the tool tip exists
    void AddTool(UINT nFlags, CWnd& rParent, uintptr_t uID, const CRect* prcRect, const char* pszText);
    // A window tool (TTF_IDISHWND | TTF_SUBCLASS).
    void AddTool(CWnd& rParent, CWnd& rCtrl, const char* pszText);
    int ToolCount() const { return static_cast<int>(m_vTools.size()); }

    // The text the tool under ptClient of hWnd shows now (empty for none).
    CString ToolText(QWidget* hWnd, const CPoint& ptClient) const;

    void OnCreate(const CRect& rcClient) override;

protected:
    DlgItemKind Kind() const override { return DlgItemKind::CUSTOM; }
    const char* ClassName() const override { return "tooltips_class32"; }
    QWidget* NewWidget(const CreateParams& rParams) override;

private:
    struct Tool
    {
        UINT nFlags;                 // TTF_...
        QPointer<QWidget> pParent;   // who is asked for a text
        uintptr_t uID;               // the window for a window tool, else the caller's number
        CRect rcArea;                // a rectangle tool's area in its parent
        CString strText;             // the text, unless bCallback
        bool bCallback;              // ask the parent
    };
    class Watcher;

    const Tool* FindTool(QWidget* hWnd, const CPoint& ptClient) const;
    void Watch(QWidget* hWnd);

    std::vector<Tool> m_vTools;            // the tools, in the order added
    std::unique_ptr<Watcher> m_pWatcher;   // shows the text when a tool asks for its tip
};
