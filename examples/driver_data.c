/* Driver-data commands: take a printer's defaults, list its papers and media by name, change
 * source, paper and quality, and print the page that results. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"

/* Builds a driver record with a DEVMODE right behind it, fills it with the printer's defaults and
   opens it, then reads and changes the job through get, range and set calls on that one record.
   Names and choice lists go through two small helpers, and the page is printed once before the
   changes and once after them. The record must be filled before it is opened, and closed before
   its memory is freed. */
static const char kModel[] = "MV Desk 100";
static const char kPrinter[] = "MV Desk 100 Office";

/* The display text of a kind and value; "?" when there is none. */
static const char* Name(DriverDataContext* record, int kind, int value, char* text) {
    DisplayStringRecord request;
    memset(&request, 0, sizeof request);
    request.Kind = kind;
    request.Value = value;
    /* The answer is written straight into the caller's buffer, which is also returned so that a
       call can stand as a printf argument. */
    request.Text = text;
    if (MVDD_GetData(record, MVDD_ID_DISPLAY_STRING, &request) != MVDD_OK) strcpy(text, "?");
    return text;
}

/* A choice list in two passes: the count first, then the values. The caller frees them. */
static uint16_t* List(DriverDataContext* record, int dataId, int* count) {
    ValueListRecord list;
    uint16_t* values;
    memset(&list, 0, sizeof list);
    *count = 0;
    /* A failed call and an empty list look the same to the caller: NULL with a count of 0, so its
       loop runs zero times and its free does nothing. */
    if (MVDD_GetRange(record, dataId, &list) != MVDD_OK || list.Count == 0) return NULL;
    values = calloc(list.Count, sizeof *values);
    if (!values) return NULL;
    /* The second call differs from the first in carrying this buffer, with Count still as the
       first call left it. */
    list.Values = values;
    if (MVDD_GetRange(record, dataId, &list) != MVDD_OK) {
        free(values);
        return NULL;
    }
    *count = list.Count;
    return values;
}

/* Takes the measurements and names from the record, but orientation and copies directly from the
   DEVMODE. */
static void PrintPage(DriverDataContext* record, DriverDevMode* devMode) {
    char source[260], paper[260], media[260];
    PaperSizeRecord page;
    memset(&page, 0, sizeof page);
    page.Header.Version = 1;
    page.Header.Size = sizeof page;
    if (MVDD_GetData(record, MVDD_ID_PAPER_SIZE, &page) != MVDD_OK) {
        printf("  no page\n");
        return;
    }
    /* Each name needs its own buffer, because all three calls finish before printf reads any of
       the texts. */
    printf("  source %s, paper %s, media %s\n", Name(record, MVDD_TEXT_SOURCE_NAME, 0, source),
           Name(record, MVDD_TEXT_PAPER_NAME, 0, paper),
           Name(record, MVDD_TEXT_MEDIA_TYPE_NAME, 0, media));
    /* Lengths are in tenths of a millimetre, split into whole and remainder: 2159 prints as 215.9. */
    printf("  page %d.%d x %d.%d mm, printable %d.%d x %d.%d mm from %d.%d, %d.%d mm\n",
           page.PaperWidth / 10, page.PaperWidth % 10, page.PaperLength / 10, page.PaperLength % 10,
           page.PrintableWidth / 10, page.PrintableWidth % 10, page.PrintableLength / 10,
           page.PrintableLength % 10, page.LeftMargin / 10, page.LeftMargin % 10,
           page.TopMargin / 10, page.TopMargin % 10);
    printf("  %s, %d cop%s\n", devMode->dmOrientation == 1 ? "portrait" : "landscape",
           devMode->dmCopies, devMode->dmCopies == 1 ? "y" : "ies");
}

int main(void) {
    char text[260];
    int count, i, result = 1;
    uint16_t* values;
    PaperLimitsRecord papers;
    PaperSizeSetRecord a5;
    MediaItemRecord quality;
    /* The record and, right behind it, the DEVMODE it carries. */
    unsigned char* bytes = calloc(1, MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE);
    DriverDataContext* record = (DriverDataContext*)bytes;
    DriverDevMode* devMode = (DriverDevMode*)(bytes + MVDD_MIN_STATEFUL_SIZE);
    if (!bytes) return 1;
    /* The same constant places devMode in the block, so the two must change together. */
    record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    strcpy(record->ModelName, kModel);
    strcpy(devMode->dmDeviceName, kPrinter);

    /* Success is 1 for the first call but MVDD_OK for the second, and a failure of either leaves
       the exit status at 1. */
    if (MVDD_GetOrgDevMode(record, devMode) != 1 || MVDD_Open(record) != MVDD_OK) goto done;
    printf("%s, the driver's defaults:\n", kPrinter);
    PrintPage(record, devMode);

    values = List(record, MVDD_ID_PAPER_SOURCE, &count);
    printf("paper sources:");
    for (i = 0; i < count; ++i)
        printf(" %s;", Name(record, MVDD_TEXT_SOURCE_NAME, values[i], text));
    printf("\n");
    free(values);

    /* The same two passes as in List, written out because this record also brings the custom size
       limits. */
    memset(&papers, 0, sizeof papers);
    papers.Header.Version = 1;
    papers.Header.Size = sizeof papers;
    if (MVDD_GetRange(record, MVDD_ID_PAPER_SIZE, &papers) == MVDD_OK && papers.Count > 0) {
        values = calloc((size_t)papers.Count, sizeof *values);
        papers.PaperIds = values;
        /* Without the check on values, a failed allocation would send a null list into the second
           call. */
        if (values && MVDD_GetRange(record, MVDD_ID_PAPER_SIZE, &papers) == MVDD_OK) {
            printf("papers of this source:");
            for (i = 0; i < papers.Count; ++i) {
                printf(" %s;", Name(record, MVDD_TEXT_PAPER_NAME, values[i], text));
            }
            printf("\n  custom sizes from %d x %d to %d x %d (0.1 mm)\n", papers.MinWidth,
                   papers.MinLength, papers.MaxWidth, papers.MaxLength);
        }
        free(values);
    }

    values = List(record, MVDD_ID_MEDIA_TYPE, &count);
    printf("media types of this source:");
    for (i = 0; i < count; ++i) {
        printf(" %s;", Name(record, MVDD_TEXT_MEDIA_TYPE_NAME, values[i], text));
    }
    printf("\n");
    free(values);

    /* The manual feed, A5, and glossy photo paper at its finest level in colour. */
    printf("manual feed: %d\n", MVDD_SetData(record, MVDD_ID_PAPER_SOURCE, MVDD_VALUE(4)));
    memset(&a5, 0, sizeof a5);
    a5.Header.Version = 1;
    a5.Header.Size = sizeof a5;
    a5.PaperId = 11;
    printf("A5: %d\n", MVDD_SetData(record, MVDD_ID_PAPER_SIZE, &a5));
    quality.Flag = 1;
    quality.MediaTypeId = 258;
    quality.ColorCode = MVDD_COLOR_CODE_COLOR;
    /* The range call writes its answer directly into the request's Level, so it has to come before
       the set; 1 is the fallback. */
    if (MVDD_GetRange(record, MVDD_ID_MEDIA_ITEM, &quality.Level) != MVDD_OK) quality.Level = 1;
    printf("glossy, level %d: %d\n", quality.Level,
           MVDD_SetData(record, MVDD_ID_MEDIA_ITEM, &quality));
    printf("two copies: %d\n", MVDD_SetData(record, MVDD_ID_COPIES, MVDD_VALUE(2)));
    printf("the job now:\n");
    PrintPage(record, devMode);
    /* The answers of the sets are printed but not tested, so a refused change still ends with
       status 0. */
    result = 0;

/* Failed starts land here too; the record lies inside bytes, so the close comes before the free. */
done:
    printf("closed: %d\n", MVDD_Close(record));
    free(bytes);
    return result;
}
