#pragma once

// Macros, because the resource compiler reads them too. A control's id is unique within its dialog.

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
