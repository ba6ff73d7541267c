/*
 * Turns a view number into a finished data view. Three tables run in parallel, indexed by that
 * number: the function that makes the view, the noun for its rows and the word for its files.
 * Create picks from all three with the same index.
 */
#include "app/DataViews.h"

#include "app/AppRsc.h"
#include "app/views/lists/AccountsView.h"
#include "app/views/lists/BalSheetView.h"
#include "app/views/lists/FixturesView.h"
#include "app/views/lists/MembersView.h"
#include "app/views/lists/OpponentsView.h"
#include "app/views/lists/RefereesView.h"
#include "app/views/lists/TeamSelsView.h"
#include "sash/core/Debug.h"

namespace
{
template <class TView>
std::unique_ptr<CGridViewDlg> MakeView(CTBKDB& rDB, CViewHost& rHost)
{
    // Gives every view class the same signature, so one table of function pointers can hold them
    // all; the constructors take the host first.
    return std::make_unique<TView>(rHost, rDB);
}

// The data views in view-number order.
using ViewMaker = std::unique_ptr<CGridViewDlg> (*)(CTBKDB& rDB, CViewHost& rHost);
// A new view needs an entry at the same position in all three tables. Too few entries still
// compile and leave a null pointer.
constexpr ViewMaker s_apfnMakers[NUM_DATAVIEWS] = {
    &MakeView<CMembersView>,  &MakeView<CFixturesView>,  &MakeView<CBalSheetView>, &MakeView<CAccountsView>,
    &MakeView<CTeamSelsView>, &MakeView<COpponentsView>, &MakeView<CRefereesView>,
};

// What each list's rows are called in the status bar's count.
constexpr const char* s_apszNouns[NUM_DATAVIEWS] = {
    "members", "fixtures", "items", "accounts", "team sheets", "opponents", "referees",
};
// What the files saved from each list are named after ("<club> members.csv").
constexpr const char* s_apszFileWords[NUM_DATAVIEWS] = {
    "members", "fixtures", "balance sheet", "accounts", "team sheets", "opponents", "referees",
};
}   // namespace

std::unique_ptr<CViewDlg> CDataViews::Create(int n, CTBKDB& rDB, CViewHost& rHost)
{
    ASSERT((n >= 0) && (n < NUM_DATAVIEWS));
    // Where the assertion does not stop the program, a bad number such as -1 becomes the members
    // view. Correcting n itself keeps the nouns below in step with the view made.
    if ((n < 0) || (n >= NUM_DATAVIEWS))
        n = MEMBERS_VIEW;
    std::unique_ptr<CGridViewDlg> pView = s_apfnMakers[n](rDB, rHost);
    pView->ListIdentity(n, s_apszNouns[n], s_apszFileWords[n]);
    return pView;
}
