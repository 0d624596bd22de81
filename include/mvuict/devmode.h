/*
 * The driver DEVMODE: every setting of one print job in one 912-byte block, as the printer
 * stores it, the user-settings and print-properties files keep it and every export family
 * exchanges it.
 *
 * The block is the public DEVMODE of the system (148 bytes, up to and including dmReserved2)
 * followed by the driver's private part (764 bytes). Offsets in the comments count from the
 * start of the block. The layout, the reserved bytes included, is part of the stored format:
 * a block keeps whatever its reserved bytes hold, and the library never reads or writes them.
 *
 * Units:
 * - dmPaperLength and dmPaperWidth in 0.1 mm;
 * - CustomPaperWidth and CustomPaperLength in the unit CustomPaperUnit names;
 * - DuplexMargin in 0.1 mm when DuplexOptions has 0x10, else in 0.01 inch;
 * - resolutions in dots per inch; physical page sizes and margins in dots at DeviceResolution,
 *   logical ones in dots at LogicalResolution;
 * - scales in percent; the watermark rectangle in 1/100 % of the page (0 to 10000).
 * Names are NUL-terminated single-byte text inside their 32-byte arrays.
 *
 * Callers should not change the private fields directly: the library's own set operations
 * keep them consistent with each other and with the printer model.
 */
#ifndef MVUICT_DEVMODE_H
#define MVUICT_DEVMODE_H

#include "mvuict.h"

#define MVUICT_DEVMODE_SIZE 912
#define MVUICT_DEVMODE_PUBLIC_SIZE 148  /* dmSize of every block the library makes */
#define MVUICT_DEVMODE_PRIVATE_SIZE 764 /* dmDriverExtra of every block the library makes */
#define MVUICT_DEVMODE_MARKER 0x1000    /* StartMarker and EndMarker */

/* dmPaperSize of a custom size (CustomPaperWidth by CustomPaperLength). */
#define MVUICT_PAPER_SIZE_CUSTOM 256

/* CustomPaperUnit. */
#define MVUICT_PAPER_UNIT_TENTH_MM 1
#define MVUICT_PAPER_UNIT_HUNDREDTH_INCH 2

/* PrivateCode848: 0 or one of these four-character codes, the first character in the most
 * significant byte (so the characters lie in memory last to first). */
#define MVUICT_CODE848_MVAD 0x4D564144u /* "MVAD" */
#define MVUICT_CODE848_MVAW 0x4D564157u /* "MVAW" */
#define MVUICT_CODE848_MVUT 0x4D565554u /* "MVUT" */

#pragma pack(push, 1)

/* The private part, offsets 148 to 911. Bytes 224 to 351 are a copy of the configuration
 * data's item record (item byte k is block byte 224 + k); bytes 376 to 655 and 800 to 839
 * are also handled as whole blocks. */
typedef struct DriverPrivateData {
    uint16_t StartMarker;      /* +148: MVUICT_DEVMODE_MARKER */
    uint16_t ResourceLanguage; /* +150: language id of the driver's resource DLL; 1033 default */
    char ModelName[32];        /* +152: printer model name */
    uint32_t PrivateFlags184;  /* +184: flag word */
    uint32_t PrivateFlags188;  /* +188: 15, 1 or 0 */
    uint8_t Reserved192[8];    /* +192 */
    uint8_t InkSetKey[16];     /* +200: key of the selected ink set */
    uint16_t PrivateWord216;   /* +216: media-selection procedure 0, 1 or 2 */
    int16_t PaperIndex;        /* +218: index in the model's paper list; past it, user papers */
    int16_t SourceIndex;       /* +220: index in the model's paper-source list */
    uint16_t PrivateWord222;   /* +222: read masked with 0x7fff */

    /* +224 to +351: the current item record. */
    int16_t PrivateWord224;       /* +224: item id */
    int16_t PrivateWord226;       /* +226 */
    int16_t PrivateWord228;       /* +228 */
    int16_t PrivateWord230;       /* +230: media id of the current item */
    uint32_t PrivateDword232;     /* +232: media-type id of the current item */
    int16_t ColorMode;            /* +236: 0 (dmColor 1), 1 or 2 (dmColor 2) */
    uint16_t PrivateWord238;      /* +238 */
    uint16_t ColorManagementMode; /* +240: 0 to 7; 1 goes with dmICMMethod 2 */
    uint16_t PrivateWord242;      /* +242: print mode */
    uint16_t PrivateWord244;      /* +244 */
    uint16_t PrivateWord246;      /* +246 */
    uint32_t PrivateDword248;     /* +248 */
    uint32_t PrivateDword252;     /* +252 */
    uint32_t PrivateDword256;     /* +256 */
    uint32_t PrivateDword260;     /* +260 */
    uint16_t PrivateFlags264;     /* +264: flag word */
    uint16_t PrivateFlags266;     /* +266: flag word */
    int16_t PrivateWord268;       /* +268: item value of kind 0 */
    int16_t PrivateWord270;       /* +270: kind 1 */
    int16_t PrivateWord272;       /* +272: kind 2 */
    int16_t PrivateWord274;       /* +274: kind 3 */
    int16_t PrivateWord276;       /* +276: kind 4 */
    int16_t PrivateWord278;       /* +278: kind 5 */
    int16_t PrivateWord280;       /* +280 */
    int16_t PrivateWord282;       /* +282: kind 9 */
    int16_t PrivateWord284;       /* +284: kind 10 */
    int16_t PrivateWord286;       /* +286: kind 6 */
    int16_t PrivateWord288;       /* +288: kind 7 */
    int16_t PrivateWord290;       /* +290: kind 8 */
    int16_t PrivateWord292;       /* +292: kind 11 */
    uint8_t Reserved294[10];      /* +294 */
    int8_t PrivateByte304;        /* +304 */
    int8_t PrivateByte305;        /* +305 */
    uint8_t PrivateByte306;       /* +306 */
    uint8_t PrivateByte307;       /* +307 */
    uint8_t PrivateByte308;       /* +308 */
    uint8_t PrivateByte309;       /* +309 */
    uint8_t PrivateByte310;       /* +310 */
    uint8_t PrivateByte311;       /* +311 */
    uint8_t PrivateByte312;       /* +312 */
    uint8_t PrivateByte313;       /* +313 */
    uint8_t PrivateByte314;       /* +314 */
    uint8_t Reserved315[5];       /* +315 */
    uint32_t PrivateFlags320;     /* +320: two bits per paper source (plain, scaled) */
    uint32_t PrivateFlags324;     /* +324: flag word */
    uint32_t PrivateFlags328;     /* +328: flag word */
    uint32_t PrivateFlags332;     /* +332: flag word */
    uint8_t Reserved336[12];      /* +336 */
    int16_t SettingSource;        /* +348: 0 to 6; 2 = the stored user setting UserSettingId */
    uint8_t Reserved350[2];       /* +350: last word of the item record */

    uint32_t PrivateFlags352; /* +352: flag word */
    uint32_t PrivateFlags356; /* +356: flag word */
    uint32_t PrivateFlags360; /* +360: flag word */
    uint32_t PrivateFlags364; /* +364: layout option flag word */
    uint32_t PrivateFlags368; /* +368: layout option flag word */
    uint16_t PrivateWord372;  /* +372: margin kind of the current paper */
    uint16_t PrivateWord374;  /* +374: 0 or 1 */

    /* +376 to +655: one block. */
    uint8_t Reserved376[64];   /* +376 */
    char PrivateString440[32]; /* +440 */
    char PrivateString472[32]; /* +472 */
    char PrivateString504[32]; /* +504 */
    char PrivateString536[32]; /* +536 */
    char PrivateString568[32]; /* +568 */
    char PrivateString600[32]; /* +600 */
    uint32_t PrivateDword632;  /* +632: set together with dmICMIntent */
    uint32_t PrivateDword636;  /* +636 */
    uint32_t PrivateDword640;  /* +640 */
    uint32_t PrivateFlags644;  /* +644: flag word */
    uint32_t PrivateDword648;  /* +648 */
    uint8_t Reserved652[4];    /* +652 */

    uint16_t PrivateWord656;        /* +656: display name is resource string 1797 + value */
    int16_t RollPaperIndex;         /* +658: index of the roll record */
    uint8_t Reserved660[4];         /* +660 */
    int32_t CustomPaperWidth;       /* +664: in CustomPaperUnit; above 0 */
    int32_t CustomPaperLength;      /* +668: in CustomPaperUnit; above 0 */
    uint16_t CustomPaperUnit;       /* +672: MVUICT_PAPER_UNIT_ */
    uint16_t OutputPaperSize;       /* +674: paper size id printed on when scaling */
    uint32_t PrivateDword676;       /* +676: right minus left paper margin, device dots */
    int32_t DeviceResolution[2];    /* +680: x, y in dpi */
    int32_t PrintableWidth;         /* +688: dots at LogicalResolution */
    int32_t PrintableLength;        /* +692: dots at LogicalResolution */
    int32_t LogicalResolution[2];   /* +696: x, y in dpi */
    int32_t PhysicalPageWidth;      /* +704: dots at DeviceResolution */
    int32_t PhysicalPageLength;     /* +708: dots at DeviceResolution */
    int32_t PhysicalPageMargins[4]; /* +712: left, top, right, bottom at DeviceResolution */
    int32_t PrivateRect728[4];      /* +728: gutter extension, left, top, right, bottom, dots */
    int32_t LogicalPageWidth;       /* +744: dots at LogicalResolution, at most 0x7fff */
    int32_t LogicalPageLength;      /* +748: dots at LogicalResolution, at most 0x7fff */
    int32_t LogicalPageMargins[4];  /* +752: left, top, right, bottom at LogicalResolution */
    int16_t MultiPage;              /* +768: 1, 2 or 3 pages a sheet; -1 to -3 posters */
    uint16_t PageOrder;             /* +770: order of the pages on a sheet */
    uint32_t PosterSkipMask;        /* +772: one bit per poster tile; set = not printed */
    uint32_t PosterFlags;           /* +776: flag word */
    uint32_t PrivateFlags780;       /* +780: flag word (output switches) */
    uint32_t ScalingMode;           /* +784: flag word */
    uint16_t ScalePercent;          /* +788: percent */
    uint8_t Reserved790[2];         /* +790 */
    uint32_t DuplexOptions;         /* +792: two-sided flag word */
    uint16_t DuplexStyle;           /* +796: binding edge 0 left, 1 right, 2 top */
    uint16_t DuplexMargin;          /* +798: gutter width, 0.1 mm or 0.01 inch */

    /* +800 to +839: one block. */
    int16_t WatermarkIndex;    /* +800: number in the watermark list */
    int16_t WatermarkPosition; /* +802: position code */
    uint32_t WatermarkFlags;   /* +804: 0 = no watermark */
    int32_t WatermarkRect[4];  /* +808: left, top, right, bottom in 1/100 % of the page */
    uint32_t WatermarkColor;   /* +824: red, green, blue bytes */
    int16_t WatermarkSize;     /* +828: percent */
    int16_t PrivateWord830;    /* +830 */
    int16_t WatermarkAspect;   /* +832: bitmap width * 100 / height */
    uint8_t Reserved834[6];    /* +834 */

    uint32_t MesDlgFlags;    /* +840: message-dialog flags */
    uint8_t Reserved844[4];  /* +844 */
    uint32_t PrivateCode848; /* +848: 0 or MVUICT_CODE848_ */
    uint32_t UserSettingId;  /* +852: id of the stored user setting */
    uint8_t Reserved856[54]; /* +856 */
    uint16_t EndMarker;      /* +910: MVUICT_DEVMODE_MARKER */
} DriverPrivateData;

/* The whole block: the public part, then the private part. */
typedef struct DriverDevMode {
    char dmDeviceName[32];       /* +0: printer name */
    uint16_t dmSpecVersion;      /* +32 */
    uint16_t dmDriverVersion;    /* +34 */
    uint16_t dmSize;             /* +36: MVUICT_DEVMODE_PUBLIC_SIZE */
    uint16_t dmDriverExtra;      /* +38: MVUICT_DEVMODE_PRIVATE_SIZE */
    uint32_t dmFields;           /* +40: which public fields a merge takes over */
    int16_t dmOrientation;       /* +44: 1 portrait, 2 landscape */
    int16_t dmPaperSize;         /* +46: paper size id; MVUICT_PAPER_SIZE_CUSTOM */
    int16_t dmPaperLength;       /* +48: 0.1 mm */
    int16_t dmPaperWidth;        /* +50: 0.1 mm */
    int16_t dmScale;             /* +52: percent */
    int16_t dmCopies;            /* +54: 1 to 9999 */
    int16_t dmDefaultSource;     /* +56: paper source id */
    int16_t dmPrintQuality;      /* +58: x resolution in dpi */
    int16_t dmColor;             /* +60: 1 monochrome, 2 colour */
    int16_t dmDuplex;            /* +62: 1 one-sided, 2 and 3 two-sided */
    int16_t dmYResolution;       /* +64: y resolution in dpi */
    int16_t dmTTOption;          /* +66 */
    int16_t dmCollate;           /* +68: 0 or 1 */
    char dmFormName[32];         /* +70 */
    uint16_t dmLogPixels;        /* +102 */
    uint32_t dmBitsPerPel;       /* +104 */
    uint32_t dmPelsWidth;        /* +108 */
    uint32_t dmPelsHeight;       /* +112 */
    uint32_t dmDisplayFlags;     /* +116 */
    uint32_t dmDisplayFrequency; /* +120 */
    uint32_t dmICMMethod;        /* +124: 2 with ColorManagementMode 1, else 1 */
    uint32_t dmICMIntent;        /* +128 */
    uint32_t dmMediaType;        /* +132: media-type id */
    uint32_t dmDitherType;       /* +136 */
    uint32_t dmReserved1;        /* +140 */
    uint32_t dmReserved2;        /* +144 */
    DriverPrivateData Private;   /* +148 */
} DriverDevMode;

#pragma pack(pop)

#endif
