/* Driver-data commands: a driver record, its state block and what each data id offers. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mvuict/mvdd.h"

int main(void) {
    static const int ids[] = {MVDD_ID_COPIES,     MVDD_ID_ORIENTATION, MVDD_ID_PAPER_SOURCE,
                              MVDD_ID_MEDIA_TYPE, MVDD_ID_PAPER_SIZE,  MVDD_ID_DISPLAY_STRING,
                              MVDD_ID_MULTI_PAGE, MVDD_ID_JOB_STRUCT,  202};
    size_t i;
    DriverInfoRecord info;
    /* The record and, right behind it, the DEVMODE it carries. */
    unsigned char* bytes = calloc(1, MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE);
    DriverDataContext* record = (DriverDataContext*)bytes;
    if (!record) return 1;
    record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    strcpy(record->ModelName, "Desk 100");

    if (MVDD_GetDrivInfo(record, &info) != (int)sizeof info) return 1;
    printf("model of the record: %s\n", info.ModelName);

    for (i = 0; i < sizeof ids / sizeof ids[0]; ++i) {
        printf("data id %3d: command level %d\n", ids[i], MVDD_GetCmdLevel(0, ids[i]));
    }

    if (MVDD_Open(record) != MVDD_OK) return 1;
    printf("state block attached: %s\n", record->Handle ? "yes" : "no");
    printf("closing it: %d\n", MVDD_Close(record));
    free(bytes);
    return 0;
}
