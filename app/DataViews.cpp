#include "app/DataViews.h"

#include "app/AppRsc.h"
#include "app/views/AccountsView.h"
#include "app/views/BalSheetView.h"
#include "app/views/FixturesView.h"
#include "app/views/MembersView.h"
#include "app/views/OpponentsView.h"
#include "app/views/RefereesView.h"
#include "app/views/TeamSelsView.h"
#include "sash/core/Debug.h"

namespace
{
template <class TView> std::unique_ptr<CViewDlg> MakeView(CTBKDB& rDB)
{
    return std::make_unique<TView>(rDB);
}

// The data views in view-number order.
using ViewMaker = std::unique_ptr<CViewDlg> (*)(CTBKDB& rDB);
constexpr ViewMaker s_apfnMakers[NUM_DATAVIEWS] = {
    &MakeView<CMembersView>,  &MakeView<CFixturesView>, &MakeView<CBalSheetView>,
    &MakeView<CAccountsView>, &MakeView<CTeamSelsView>, &MakeView<COpponentsView>,
    &MakeView<CRefereesView>,
};
} // namespace

std::unique_ptr<CViewDlg> CDataViews::Create(int n, CTBKDB& rDB)
{
    ASSERT((n >= 0) && (n < NUM_DATAVIEWS));
    if ((n < 0) || (n >= NUM_DATAVIEWS))
        n = MEMBERS_VIEW;
    return s_apfnMakers[n](rDB);
}
