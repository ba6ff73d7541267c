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

// No test here leaves a toolkit application behind.
TEST(LongWorkHeadlessTest, WithoutAToolkitApplicationNothingIsShown)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    RunLongWork();
    CBusyCursor oBusy;
    CLongWork::PaintNow();
}

TEST(LongWorkHeadlessTest, WithAnApplicationWithoutAScreenNothingIsShown)
{
    int argc = 1;
    char szName[] = "pitchlore-tool";
    char* argv[] = {szName, nullptr};
    const QCoreApplication oApp(argc, argv);
    RunLongWork();
    {
        CBusyCursor oOuter;
        CBusyCursor oInner;
    }
    CLongWork::PaintNow();
}
