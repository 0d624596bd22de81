// The printer data identifiers: numbers that name the registry values of a printer, its model
// and the maker's software, and the kinds of key those values lie in.
#pragma once

#include <cstdint>

enum class RegValueId : std::int32_t {
    kCallerValue = 100,  // the caller's key and value name
    kStatusTime = 101,   // "RJ_TIME"
    kStatusReply = 102,  // "RJ_STATUS"
    kSpoolPathModel = 103,
    kHjfk = 104,                  // "HJFK"
    kInkInfo = 108,               // "INKINF", an InkInfoRecord
    kStatusFlag = 113,            // "RJ_FLAG"
    kSpoolPath = 114,             // "PrnSpoolPath"
    kAutoCut = 115,               // "AUTOCUT"
    kCnf3Data = 116,              // "MVCNF3Data", a Cnf3DataRecord
    kDefaultDevMode = 117,        // "Default DevMode", the printer's stored DEVMODE
    kInkSetChanged = 119,         // "INKSET_CHG"
    kMessageDialogFlag = 120,     // "MESDLG_FLAG"
    kPlatenInfo = 121,            // "PLATENINF"
    kStatusMonitorSetting = 122,  // "STMSetting" of the printer
    kResourceLocale = 124,
    kSilent = 127,                     // "Silent"
    kSupportKeyFile = 132,             // "KeyFile"
    kSupportUrl = 133,                 // "TSupportURL"
    kIwfInfo = 146,                    // "MVIWF_INFO"
    kHtInfo = 147,                     // "MVHT_INFO"
    kProgramFilesDir = 148,            // "ProgramFilesDir"
    kModeControl = 149,                // "ModeControl"
    kRtInfo = 150,                     // "MVRT_INFO"
    kModelStatusMonitorSetting = 151,  // "STMSetting" of the model
    kHpiInfo = 156,                    // "HPIInfo"
    kHighPrecisionId = 157,            // "HighPrecisionID"
    kSerialNumber = 159,               // "SerialNo"
    kDialogPosition = 184,             // "DLGPOS"
    kInstallPath = 256,                // "InstallPath"
    kConsoleExe = 257,                 // "EXE"
    kPersonalFolder = 258,             // "Personal"
    kBrsInfo = 259,                    // "BRSInfo"
    kBrsResult = 260,                  // "BRSResult"
    kBrsFileName = 261,                // "BRSFileName"
    kBrsExtractFileName = 262,         // "BRSExtractFileName"
    kDuplexInfo = 265,                 // "DUPLEXINFO"
    kDuty = 266,                       // "DUTY"
    kFeedingOffset = 267,              // "FEEDING_OFFSET"
    kPathDelayTime = 268,              // "PATH_DELAY_TIME"
    kPaperThickness = 269,             // "PAPER_THICKNESS"
    kVacuumIntensity = 270,            // "VACUUM_INTENSITY"
    kCuttingAdjust = 271,              // "CUTTING_ADJUSTT"
    kPageDelayTime = 272,              // "PAGE_DELAY_TIME"
    kFeedRollerType = 273,             // "FEED_ROLLER_TYPE"
    kFeedRollerType2 = 274,            // "FEED_ROLLER_TYPE" as well
    kAutoDpDelayTime = 275,            // "AUTO_DP_DELAY_TIME"
};

// Key kinds of the table operations. Kinds 0 to 30 other than those named here are reached
// only through the table by their number.
enum class RegKeyKind : std::int32_t {
    kPrinter = 0,            // key A: the model key + the printer name with ',' for '\'
    kModel = 1,              // key B
    kModelCurrentUser = 2,   // key B under HKCU
    kMakerPrinters = 3,      // "SOFTWARE\MIRVO\PRINTER\"
    kPrinterDriverData = 4,  // key D: the spooler's driver data of the printer
    kMaker = 17,             // key E
    kResourceLocale = 22,
    kCurrentVersion = 25,
    kModelSubKey = 29,
    kSpoolerPrinter = 30,  // the spooler's key of the printer
    kCaller = 100,         // the caller's key part itself
};
