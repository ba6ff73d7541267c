// CStatements: members' statements from the treasurer: one member's shown in
// the report window (which prints it, puts it out as CSV and mails it to
// him), and mailed: one message to each member with his own statement as
// its text, or one message to them all in Bcc with a general text, as the
// user chooses. The subject is "Subscriptions owed to <club>". Holds
// nothing; the club and the host are the caller's.
#pragma once

#include <vector>

class CRow;
class CTBKDB;
class CViewHost;
class CWnd;

class CStatements
{
public:
    CStatements() = delete;

    // REQUIRES: rMember is a row of rDB's Members
    static void Show(CViewHost& rHost, CTBKDB& rDB, const CRow& rMember, CWnd& rParent);

    // One message per member with an address; the others named in one
    // notice. False when nobody could be written to.
    static bool MailEach(CWnd& rParent, const CTBKDB& rDB, const std::vector<const CRow*>& vMembers);
    // One message to them all, in Bcc, with the general text.
    static bool MailAll(CWnd& rParent, const CTBKDB& rDB, const std::vector<const CRow*>& vMembers);
    // Asks which of the two: Yes each his own, No one to all, Cancel
    // neither.
    static void MailChoosing(CWnd& rParent, const CTBKDB& rDB, const std::vector<const CRow*>& vMembers);
};
