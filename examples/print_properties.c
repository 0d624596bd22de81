/* Print properties: store a job, open it again, name its paper and media, print where each
 * page lies on the sheet, and check the job against the printer's status. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "mvuict/printprops.h"

static const char kModel[] = "MV Desk 100";
static const char kPrinter[] = "MV Desk 100 Office";
static const char kJobFile[] = "example_job.mvp";

/* A job as the driver stores it: the file header, then the 912-byte DEVMODE. Here the job is
 * the printer's defaults on A4, printed as a poster of 2 x 2 sheets. */
static int StoreJob(const char* path) {
    PrintPropertiesFileHeader header;
    PaperSizeSetRecord a4;
    MultiPageRecord poster;
    FILE* file;
    int stored = 0;
    unsigned char* bytes = calloc(1, MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE);
    DriverDataContext* record = (DriverDataContext*)bytes;
    DriverDevMode* devMode = (DriverDevMode*)(bytes + MVDD_MIN_STATEFUL_SIZE);
    if (!bytes) return 0;
    record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    strcpy(record->ModelName, kModel);
    strcpy(devMode->dmDeviceName, kPrinter);
    if (MVDD_GetOrgDevMode(record, devMode) != 1) goto done;

    memset(&a4, 0, sizeof a4);
    a4.Header.Version = 1;
    a4.Header.Size = sizeof a4;
    a4.PaperId = 9;
    memset(&poster, 0, sizeof poster);
    poster.Header.Version = 1;
    poster.Header.Size = sizeof poster;
    poster.Layout = MVDD_MULTI_PAGE_POSTER2;
    if (MVDD_SetData(record, MVDD_ID_PAPER_SIZE, &a4) != MVDD_OK ||
        MVDD_SetData(record, MVDD_ID_MULTI_PAGE, &poster) != MVDD_OK) {
        goto done;
    }

    memset(&header, 0, sizeof header);
    header.Magic = MVPP_FILE_MAGIC;
    header.DevModeOffset = sizeof header;
    header.Version = MVPP_FILE_VERSION;
    file = fopen(path, "wb");
    if (!file) goto done;
    stored = fwrite(&header, sizeof header, 1, file) == 1 &&
             fwrite(devMode, MVDD_DEVMODE_SIZE, 1, file) == 1;
    stored = fclose(file) == 0 && stored;
done:
    free(bytes);
    return stored;
}

int main(void) {
    char text[260];
    int pages, size, i;
    unsigned flags;
    PagePlacementRecord* placements;
    MVUICT_HGLOBAL job;

    if (!StoreJob(kJobFile)) return 1;
    job = CreatePrintProperties(kJobFile);
    if (!job) return 1;
    printf("stored job %s\n", kJobFile);

    if (Get_PaperString(job, 0, text, 0) >= 0) printf("  paper: %s\n", text);
    if (Get_PaperString(job, 4, text, 0) >= 0) printf("  paper, short: %s\n", text);
    if (Get_PaperString(job, 3, text, 0) >= 0) printf("  media: %s\n", text);

    /* Type 3 tells the pages of a sheet, negative for the tiles of a poster; type 4 places them.
     * Asked with no buffer first, it answers the size it needs. */
    Get_ReplayOption(job, 3, 1, &pages, sizeof pages);
    size = Get_ReplayOption(job, 4, 1, NULL, 0);
    if (size < 0) size = -size;
    if (pages < 0)
        printf("  a poster of %d tiles, one on each sheet\n", -pages);
    else
        printf("  %d pages on each sheet\n", pages);
    placements = size > 0 ? malloc((size_t)size) : NULL;
    if (placements && Get_ReplayOption(job, 4, 1, placements, size) != -1) {
        for (i = 0; i < size / MVPP_PLACEMENT_SIZE; ++i) {
            const PagePlacementRecord* p = &placements[i];
            printf("  %s %d: %s, image at (%d, %d), prints (%d, %d)-(%d, %d), dots\n",
                   pages < 0 ? "tile" : "page", i + 1, p->Printed ? "printed" : "skipped",
                   p->OriginX, p->OriginY, p->PrintRect[0], p->PrintRect[1], p->PrintRect[2],
                   p->PrintRect[3]);
        }
    }
    free(placements);

    /* Kind 2 reads the printer's status first, once per handle. */
    flags = (unsigned)0;
    Get_ReplayOption(job, 27, 2, &flags, sizeof flags);
    printf("status check: 0x%x (%s)\n", flags,
           flags & (MVPP_STATUS_SOURCE | MVPP_STATUS_PAPER_SIZE | MVPP_STATUS_MEDIA)
               ? "the printer's tray does not fit the job"
               : "nothing stands against printing it again");

    printf("released: %d\n", ReleasePrintProperties(job));
    remove(kJobFile);
    return 0;
}
