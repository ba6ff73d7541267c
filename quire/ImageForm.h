// ImageForm: how a table image on a stream was written, for the readers of
// images of older versions: how its texts are encoded and how many of the
// table's columns it holds. The writers always write the current form. A
// plain value.
//
//   UTF8          the current form: every text UTF-8, a text column's length
//                 counted in characters; a fixed text too long for its slot
//                 follows the data block among the variable texts
//   WINDOWS_1252  the form of version 1: one byte a character, every fixed
//                 text in its slot; the texts are converted to UTF-8 as they
//                 are read
//
// An image of nColumns < the table's columns holds the first nColumns; the
// others are added to every row it holds with the table's new-row values.
#pragma once

struct ImageForm
{
    enum class Text
    {
        UTF8,
        WINDOWS_1252
    };

    static constexpr int ALL_COLUMNS = -1;

    Text eText = Text::UTF8;
    int nColumns = ALL_COLUMNS;   // the table's first nColumns columns, or ALL_COLUMNS

    // The columns the image holds of a table of nTableColumns.
    int Columns(int nTableColumns) const { return nColumns == ALL_COLUMNS ? nTableColumns : nColumns; }
};
