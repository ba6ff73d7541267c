// A Members-like table that fills itself with any number of plausible rows:
// an identity, two fixed-text names, variable-text notes, a balance, the
// date joined and an active flag. The image tests and the image benchmark
// both carry it through streams; it needs no test framework.
#pragma once

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/Table.h"

#include <cstdio>
#include <ctime>
#include <memory>

class CLargeMembers : public CTable
{
public:
    enum
    {
        ID,
        FORENAME,
        SURNAME,
        NOTES,
        BALANCE,
        JOINED,
        ACTIVE
    };

    explicit CLargeMembers(CQRDB& rDB) : CTable(rDB, "Members")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Forename", QRCT_FXDSTR, 20, 0);
        AddColumn("Surname", QRCT_FXDSTR, 25, 0);
        AddColumn("Notes", QRCT_VARSTR, 200, 0);
        AddColumn("Balance", QRCT_INT, 0, 0);
        AddColumn("Joined", QRCT_DATE, 0, 0);
        AddColumn("Active", QRCT_BOOL, 0, 0);
    }

    // Appends nRows rows as existing (unmodified) rows. A fixed scramble
    // gives every run the same names, notes of varying length and balances.
    void Fill(int nRows)
    {
        static const char* const s_apszFirst[] = {"Alan",  "Barry", "Colin", "David", "Eric",
                                                  "Frank", "Gary",  "Harry", "Ian",   "John"};
        static const char* const s_apszLast[] = {"Smith",   "Jones",  "Taylor",   "Brown",  "Williams", "Wilson",
                                                 "Johnson", "Davies", "Robinson", "Wright", "Thompson"};
        unsigned nSeed = 2024;
        for (int i = 0; i < nRows; ++i)
        {
            nSeed = nSeed * 1103515245u + 12345u;
            const unsigned nRandom = nSeed >> 8;
            char szNotes[64];
            std::snprintf(szNotes, sizeof(szNotes), "%.*s", static_cast<int>(nRandom % 40),
                          "Pays by standing order; plays on Sundays");
            std::unique_ptr<CRow> pRow = CreateRow();
            CRow& oRow = *pRow;
            oRow[FORENAME] = s_apszFirst[nRandom % 10];
            oRow[SURNAME] = s_apszLast[(nRandom / 10) % 11];
            oRow[NOTES] = szNotes;
            oRow[BALANCE] = static_cast<int>(nRandom % 50000) - 10000;
            oRow[JOINED] = static_cast<time_t>(946684800 + 86400 * (nRandom % 9000));
            oRow[ACTIVE] = (nRandom & 4) != 0;
            InsertRow(std::move(pRow), false);
        }
    }
};
