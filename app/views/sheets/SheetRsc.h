// The numbers of the record sheets' dialog templates and of the controls on
// them, shared by the pages, their templates and the tests that drive them.
// Holds nothing.
#pragma once

// Dialog templates.
enum
{
    IDD_ABOUT = 5000,
    IDD_FIXTURE_PAGE = 5003,
    IDD_OPPONENT_PAGE = 5004,
    IDD_TEAMSEL_DLG = 5006,
    IDD_CLUB_DETAILS = 5007,
    IDD_NOTES_DLG = 5008,
    IDD_NOTES_PAGE = 5013,
    IDD_ADDRESS_PAGE = 5015,
    IDD_STATUS_PAGE = 5016,
    IDD_PAYMENTS_PAGE = 5019
};

// Controls.
enum
{
    IDC_LAST_NAME = 1004,
    IDC_FIRST_NAME = 1005,
    IDC_POSTAL_ADDR = 1006,
    IDC_EMAIL_ADDR = 1009,
    IDC_NOTES = 1010,
    IDC_GROUND = 1012,
    IDC_STD_COLOURS = 1013,
    IDC_FIX_DATE = 1014,
    IDC_ALT_COLOURS = 1015,
    IDC_FIX_REFEREE = 1018,
    IDC_FIX_RESULT = 1019,
    IDC_FIX_AWAY = 1020,
    IDC_FIX_HOME = 1021,
    IDC_FIX_TYPE = 1022,
    IDC_REGISTERED = 1022,
    IDC_SENIOR = 1023,
    IDC_USUAL_TEAM = 1024,
    IDC_USUAL_POS = 1025,
    IDC_AVAILABLE = 1026,
    IDC_REASON = 1027,
    IDC_CLUB_NAME = 1027,
    IDC_SEASON = 1028,
    IDC_LEAGUE = 1029,
    IDC_STD_PHONE = 1031,
    IDC_ALT_PHONE = 1032,
    IDC_PITCH = 1051,
    IDC_PLAYERS = 1053,
    IDC_TEAM_FILTER = 1055,
    IDC_POS_FILTER = 1056,
    IDC_FORMATION_LABEL = 1057,
    IDC_FORMATION = 1058,
    IDC_TS_OPPONENTS = 1059,
    IDC_PAYMENTS = 1064,
    IDC_WEB_ADDR = 1083,
    IDC_MAIL_ADDR = 1084,
    IDC_VERSION = 1085,
    IDC_ABOUT_ICON = 1086
};
