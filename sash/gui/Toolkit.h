// CToolkit: the link to the widget toolkit, checked before anything is
// shown: the toolkit must be initialised (an application object of the
// toolkit exists) and its run-time version must be at least the one the
// program was built for.
#pragma once

class CToolkit
{
public:
    CToolkit();

    // The name shown in the start-up failure messages.
    static constexpr const char* NAME = "Qt";

    bool IsLoaded() const;
    // The run-time version.
    unsigned Major() const { return m_nMajor; }
    unsigned Minor() const { return m_nMinor; }
    // The version the program needs.
    static unsigned RequiredMajor();
    static unsigned RequiredMinor();
    // True when nMajor.nMinor is at least nNeedMajor.nNeedMinor.
    static bool VersionAtLeast(unsigned nMajor, unsigned nMinor, unsigned nNeedMajor, unsigned nNeedMinor);
    // Prepares the toolkit for the framework; false when it is not initialised.
    bool Initialise();

private:
    unsigned m_nMajor;   // run-time major version
    unsigned m_nMinor;   // run-time minor version
};
