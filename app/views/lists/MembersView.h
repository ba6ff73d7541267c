// CMembersView: the list of the club's members: name (surname first),
// phones, registration, seniority, availability and balance, ordered by
// surname and then forename. It opens the member sheet, deletes a member
// with everything that refers to them, exports and imports the members
// list ("TBKM", only into an empty list), opens the member statistic
// types and shows a member's statement of subscriptions. The Members table belongs to the club.
#pragma once

#include "app/views/lists/RecordView.h"
#include "app/views/sheets/MemberDlg.h"

class CResultSet;

class CMembersView : public TRecordView<CMemberDlg, CMembers>
{
public:
    CMembersView(CViewHost& rHost, CTBKDB& rDB);

    // Several members can be selected, to write to them.
    void OnInitDialog() override;
    // Only into an empty list: subscription lines, team places and
    // statistics refer to members by ID.
    void OnImport() override;
    // Writes to the members selected when several are; with one selected,
    // to the members the find box shows when it holds a text, else to that
    // one; with none, to every member shown.
    void OnEmail() override;
    // "Statement...": the selected member's statement of subscriptions.
    void OnMisc() override;
    // The members shown, with every field the CSV import reads back, as a
    // workbook or a CSV file.
    void OnFullExport() override;
    // The name as the list's own order has it; availability by its text.
    int CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2) override;

    // Refreshes the texts of the members' items, leaving the order alone
    // (their balances changed elsewhere).
    void UpdateRows(const CResultSet& rRows);

protected:
    // Import only into an empty list.
    bool CmdEnabled(int iCmdID) const override;
    CString DeleteQuestion(const CRow& rRow) const override;
    // The member goes with their statistics, subscription lines and team
    // places; the balances that changed are shown again.
    void DeleteRecordRow(CRow& rRow) override;
    void DeleteAllRows() override;
    // A balance is what a member's subscription lines in this club add up
    // to; the balances a file brings refer to another club's lines.
    void Imported() override;
};
