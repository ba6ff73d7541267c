// CSDIFrame: the frame of a single-document program. It takes files dropped
// on it (the first of them is opened as a document) and keeps its title on
// the open document. Holds nothing beyond the frame's members.
#pragma once

#include "sash/gui/FrameWnd.h"

class CSDIFrame : public CFrameWnd
{
public:
    explicit CSDIFrame(unsigned nIconID) : CFrameWnd(nIconID) {}

    void OnCreate(const CRect& rcClient) override;
    void OnDestroy() override;
    void OnResize(int iFlag, const CSize& rNewSize) override;
    // The first file (nFile 0) is opened through the command controller;
    // the others are left alone.
    void OnDropFile(int nFile, const char* pszPath) override;

    // The application's title, and with an open document " - [" + its path + "]".
    void UpdateTitle();
};
