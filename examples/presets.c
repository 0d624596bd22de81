/* Presets: attach to the default printer, list the presets of the driver's preset file that
 * fit the printer, then those in monochrome, and apply the first of them for good. */
#include <stdio.h>
#include <string.h>

#include "mvuict/picpreset.h"

/* The interface version: the extended colour adjustment in place of the plain one. */
#define VERSION (PIC_VERSION_UNIT * PIC_FEATURE_EXTENDED_COLOR)

/* A query that every preset meets. */
static void AnyPreset(PicPresetQueryRecord* query) {
    memset(query, 0, sizeof *query);
    query->Source = PIC_PRESET_ANY;
    query->SourceOption = PIC_PRESET_ANY;
    query->PaperID = PIC_PRESET_ANY;
    query->PresetType = PIC_PRESET_ANY;
    query->ColorSetting = PIC_PRESET_ANY;
}

/* Selects the presets of the query and prints them by their numbers; their count, or -1. */
static int ListPresets(PicHandle* instance, const char* title, const PicPresetQueryRecord* query) {
    PicPresetInfo info;
    int count = 0, i;
    int result = PICPreset_SelectPreset(instance, &count, "", query);
    if (result != PIC_OK) {
        printf("%s: PICPreset_SelectPreset answered %d\n", title, result);
        return -1;
    }
    printf("%s: %d\n", title, count);
    for (i = 0; i < count; ++i) {
        if (PICPreset_GetPresetOfIndex(instance, &info, i) != PIC_OK) return -1;
        printf("  %d: preset %d, \"%s\"\n", i, info.PresetID, info.Name);
        if (info.Message[0]) printf("     warning: %s\n", info.Message);
    }
    return count;
}

static void PrintSettings(PicHandle* instance, const char* title) {
    char message[PIC_MESSAGE_CHARS], paper[PIC_STRING_CHARS], media[PIC_STRING_CHARS];
    PicDataRecord data;
    if (PIC_GetData(instance, message, &data) != PIC_OK) return;
    if (PIC_GetString(instance, paper, PIC_STRING_PAPER_SIZE, data.PaperSize.Value) != PIC_OK) {
        strcpy(paper, "?");
    }
    if (PIC_GetString(instance, media, PIC_STRING_MEDIA_TYPE, data.MediaType.Value) != PIC_OK) {
        strcpy(media, "?");
    }
    printf("%s: %s on %s, %s, %s\n", title, paper, media,
           data.ColorMode.Value == PIC_COLOR_MODE_MONOCHROME ? "monochrome" : "colour",
           data.Orientation.Value == PIC_ORIENTATION_LANDSCAPE ? "landscape" : "portrait");
}

int main(void) {
    PicHandle instance;
    PicSpecifiesRecord specifies;
    PicPresetQueryRecord query;
    PicPresetInfo info;
    int result, count, status = 1;

    if (PICPreset_CreateInstance(&instance, VERSION) != PIC_OK) return 1;
    result = PICPreset_PrinterSpecifies(&instance, &specifies, "");
    if (result != PIC_OK) {
        printf("attach to the default printer: %d\n", result);
        goto done;
    }
    PrintSettings(&instance, "now");

    /* Every preset is tried on the printer and the printer put back: what fits is numbered. */
    AnyPreset(&query);
    if (ListPresets(&instance, "presets that fit", &query) < 0) goto done;

    /* Only the presets that print in monochrome: colour setting 2. */
    query.ColorSetting = 2;
    count = ListPresets(&instance, "presets in monochrome", &query);
    if (count <= 0) goto done;
    PrintSettings(&instance, "still");

    /* Applied for good, in landscape: the printer keeps the preset's settings. */
    if (PICPreset_GetPresetOfIndex(&instance, &info, 0) != PIC_OK) goto done;
    result = PICPreset_SetPresetOfIndex(&instance, 0, PIC_ORIENTATION_LANDSCAPE);
    printf("apply \"%s\" in landscape: %d\n", info.Name, result);
    if (result != PIC_OK) goto done;
    PrintSettings(&instance, "now");

    /* A PresetID finds a preset that fits, numbered or not. */
    result = PICPreset_GetPresetOfPresetID(&instance, &info, info.PresetID);
    printf("preset %d by its id: %d\n", info.PresetID, result);
    status = result == PIC_OK ? 0 : 1;

done:
    PIC_DisposeInstance(&instance);
    return status;
}
