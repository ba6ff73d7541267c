// Long work where there is no screen: a tool or a benchmark that opens or
// saves a document through the window layer, with no toolkit application
// or one without a screen (QCoreApplication). Nothing is shown, and nothing
// asks the toolkit for a cursor it does not have.
#include "sash/gui/BusyCursor.h"
#include "sash/gui/LongWork.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>

namespace
{
// Work long past the delay, step by step, as a big club's load reports it.
void RunLongWork()
{
    const std::chrono::milliseconds tOld = CLongWork::TEST_Delay(std::chrono::milliseconds(0));
    {
        CLongWork oWork("Opening Big Club.tbk");
        for (uint64_t n = 0; n <= 100; n += 10)
            oWork.Step(n, 100);
        EXPECT_FALSE(oWork.Shown());
    }
    CLongWork::TEST_Delay(tOld);
}
}   // namespace

// Runs first: no toolkit application exists in this program yet.
TEST(LongWorkHeadlessTest, WithoutAToolkitApplicationNothingIsShown)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    RunLongWork();
    CBusyCursor oBusy;
    CLongWork::PaintNow();
}

TEST(LongWorkHeadlessTest, WithAnApplicationWithoutAScreenNothingIsShown)
{
    static int s_argc = 1;
    static char s_szName[] = "pitchlore-tool";
    static char* s_argv[] = {s_szName, nullptr};
    static QCoreApplication* s_pApp = new QCoreApplication(s_argc, s_argv);   // kept to the end
    ASSERT_EQ(QCoreApplication::instance(), s_pApp);
    RunLongWork();
    {
        CBusyCursor oOuter;
        CBusyCursor oInner;
    }
    CLongWork::PaintNow();
}
