/* The instance interface: attach to the default printer, list the paper sources, papers and
 * qualities on offer by name, change the paper and the copies, and see a request that the driver
 * refuses undone as a whole. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mvuict/pic.h"

/* The interface version: the extended colour adjustment in place of the plain one. */
#define VERSION (PIC_VERSION_UNIT * PIC_FEATURE_EXTENDED_COLOR)

static const char* Name(PicHandle* instance, int list, int index, char* text) {
    if (PIC_GetString(instance, text, list, index) != PIC_OK) strcpy(text, "?");
    return text;
}

/* Prints the entries of one list that are offered now, with their names. */
static void PrintOffered(PicHandle* instance, const char* title, int list,
                         const PicRangeHeader* header, const PicRangeEntry* entries) {
    char text[PIC_STRING_CHARS];
    int i;
    printf("%s:", title);
    for (i = 0; i < header->Count; ++i) {
        if (!entries[i].Available) continue;
        /* The quality's entries carry positions, which PIC_GetString takes as they are; not
         * every choice has a name. */
        Name(instance, list, entries[i].Value, text);
        if (text[0])
            printf(" %s;", text);
        else
            printf(" %d (no name);", entries[i].Value);
    }
    printf("\n");
}

static void PrintSettings(PicHandle* instance, const char* title) {
    char message[PIC_MESSAGE_CHARS];
    char source[PIC_STRING_CHARS], paper[PIC_STRING_CHARS], quality[PIC_STRING_CHARS];
    PicDataRecord data;
    int result = PIC_GetData(instance, message, &data);
    if (result != PIC_OK) {
        printf("%s: PIC_GetData answered %d\n", title, result);
        return;
    }
    printf("%s: %s, %s, %d cop%s, quality %s\n", title,
           Name(instance, PIC_STRING_PAPER_SOURCE, data.PaperSource.Value, source),
           Name(instance, PIC_STRING_PAPER_SIZE, data.PaperSize.Value, paper), data.Copies.Value,
           data.Copies.Value == 1 ? "y" : "ies",
           data.Quality.Value == PIC_VALUE_NONE
               ? "as the driver chooses"
               : Name(instance, PIC_STRING_QUALITY, data.Quality.Value, quality));
    if (message[0]) printf("  warning: %s\n", message);
}

/* The first paper on offer other than the current one, or PIC_VALUE_NONE. */
static int OtherPaper(const PicRangeRecord* ranges, int current) {
    int i;
    for (i = 0; i < ranges->PaperSizeList.Count; ++i) {
        const PicRangeEntry* entry = &ranges->PaperSizes[i];
        if (entry->Available && entry->Value != current) return entry->Value;
    }
    return PIC_VALUE_NONE;
}

int main(void) {
    PicHandle instance;
    PicSpecifiesRecord specifies;
    PicRangeRecord* ranges = malloc(sizeof *ranges);
    PicDataRecord data, request, after;
    char message[PIC_MESSAGE_CHARS];
    int result, status = 1;

    if (!ranges || PIC_CreateInstance(&instance, VERSION) != PIC_OK) return 1;
    result = PIC_PrinterSpecifies(&instance, &specifies, "");
    if (result != PIC_OK) {
        printf("attach to the default printer: %d\n", result);
        goto done;
    }
    printf("attached to the default printer, record version %d\n", specifies.RecordVersion);

    if (PIC_GetRange(&instance, ranges) != PIC_OK) goto done;
    PrintOffered(&instance, "paper sources", PIC_STRING_PAPER_SOURCE, &ranges->PaperSourceList,
                 ranges->PaperSources);
    PrintOffered(&instance, "papers", PIC_STRING_PAPER_SIZE, &ranges->PaperSizeList,
                 ranges->PaperSizes);
    PrintOffered(&instance, "qualities", PIC_STRING_QUALITY, &ranges->QualityList,
                 ranges->Qualities);
    PrintSettings(&instance, "now");

    /* A request names the items to change by their set-flags; the others stay as they are. */
    if (PIC_GetData(&instance, message, &data) != PIC_OK) goto done;
    request = data;
    request.PaperSize.Value = OtherPaper(ranges, data.PaperSize.Value);
    request.PaperSize.SetFlag = 1;
    request.Copies.Value = 3;
    request.Copies.SetFlag = 1;
    result = PIC_SetData(&instance, message, &request);
    printf("another paper and 3 copies: %d\n", result);
    PrintSettings(&instance, "now");

    /* 0 copies is not on offer: the whole request is refused, the paper change with it. */
    if (PIC_GetData(&instance, message, &data) != PIC_OK) goto done;
    request = data;
    request.PaperSize.Value = OtherPaper(ranges, data.PaperSize.Value);
    request.PaperSize.SetFlag = 1;
    request.Copies.Value = 0;
    request.Copies.SetFlag = 1;
    result = PIC_SetData(&instance, message, &request);
    printf("yet another paper and 0 copies: %d (%s)\n", result,
           result == PIC_E_BAD_ARGUMENT ? "refused" : "unexpected");
    if (PIC_GetData(&instance, message, &after) != PIC_OK) goto done;
    PrintSettings(&instance, "still");
    if (result == PIC_E_BAD_ARGUMENT && after.PaperSize.Value == data.PaperSize.Value &&
        after.Copies.Value == data.Copies.Value) {
        printf("the refused request was undone as a whole\n");
        status = 0;
    }

done:
    PIC_DisposeInstance(&instance);
    free(ranges);
    return status;
}
