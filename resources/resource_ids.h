#pragma once

// Macros, because the resource compiler reads them too. A control's id is unique within its dialog.

// What the host reads, and the alerts about a host
#define IDR_PLUG_IN 16000
#define IDS_HOST_TOO_OLD 16992
#define IDS_HOST_TOO_NEW 16993

// The main dialog
#define IDD_MAIN 2000
#define IDB_CHAIN_DARK 2007
#define IDB_CHAIN_GREY 2008
#define IDC_TARGET_GROUP 2002
#define IDC_EFFECTS_GROUP 2003
#define IDC_WIDTH 2013
#define IDC_HEIGHT 2014
#define IDC_PAPER_LIST 2017
#define IDC_RESOLUTION 2018
#define IDC_NOISE_LEVEL 2022
#define IDC_EDGE_LEVEL 2023
#define IDC_SOURCE_GROUP 2024
#define IDC_WIDTH_UNIT 2029
#define IDC_HEIGHT_UNIT 2030
#define IDC_RESOLUTION_UNIT 2031
#define IDC_CONSTRAIN 2033
#define IDC_CUSTOM_SIZE 2038
#define IDC_PAPER_SIZE 2040
#define IDC_SPARE_GROUP 2041
#define IDC_HELP_BUTTON 2042
#define IDC_SOURCE_WIDTH_UNIT 2047
#define IDC_SOURCE_HEIGHT_UNIT 2048
#define IDC_SOURCE_RESOLUTION_UNIT 2049

// The progress window
#define IDD_PROGRESS 2006
#define IDC_PROGRESS_BAR 2044

// The compression options
#define IDD_COMPRESS 2012
#define IDC_QUALITY_EDIT 2018
#define IDC_TIFF_NONE 2052
#define IDC_QUALITY_SLIDER 2054
#define IDC_QUALITY_PRESET 2055
#define IDC_COMPRESS_GROUP 2056
#define IDC_TIFF_LZW 2058

// The addition to the system's save dialog
#define IDD_FILE_CHILD 2014
#define IDC_OPEN_AFTER_SAVE 2060

// The about box
#define IDD_ABOUT 2015
#define IDB_ABOUT 2019
