// CCursor: a mouse cursor, loaded from the module's resources or one of the
// system's. Loaded cursors are shared, never owned.
#pragma once

#include <memory>

class QCursor;

// System cursors.
inline constexpr char IDC_ARROW[] = "arrow";
inline constexpr char IDC_IBEAM[] = "ibeam";
inline constexpr char IDC_WAIT[] = "wait";
inline constexpr char IDC_CROSS[] = "cross";
inline constexpr char IDC_UPARROW[] = "uparrow";
inline constexpr char IDC_SIZENWSE[] = "sizenwse";
inline constexpr char IDC_SIZENESW[] = "sizenesw";
inline constexpr char IDC_SIZEWE[] = "sizewe";
inline constexpr char IDC_SIZENS[] = "sizens";
inline constexpr char IDC_SIZEALL[] = "sizeall";
inline constexpr char IDC_NO[] = "no";
inline constexpr char IDC_HAND[] = "hand";
inline constexpr char IDC_APPSTARTING[] = "appstarting";

class CCursor
{
public:
    CCursor();
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;
    ~CCursor();

    // Cursor nRscID of the module. REQUIRES: not loaded; the load succeeds
    void LoadRsc(unsigned nRscID);
    // A system cursor (IDC_...). REQUIRES: not loaded; a known cursor
    void Load(const char* pszSystemID);

    bool Loaded() const { return m_pCursor != nullptr; }
    const QCursor* Handle() const { return m_pCursor.get(); }

    // True for the IDC_... names above.
    static bool IsSystemCursor(const char* pszSystemID);

private:
    std::unique_ptr<QCursor> m_pCursor;   // the cursor, or null
};
