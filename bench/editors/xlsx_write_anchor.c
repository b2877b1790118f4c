/* The bare program beside the workbook writer's benchmark: the same 100 000 rows x 10 columns
 * written with libxlsxwriter alone, in its default mode (texts in a shared table, as Excel writes
 * them), or with "constant_memory" after the file name in that mode (each row written as it ends,
 * texts in their cells), the mode the workbook layer writes in. Prints its seconds, its peak
 * resident memory (VmHWM) and its resident memory before it wrote (VmRSS), in KiB. */
#include <xlsxwriter.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

/* The process's own figures: ru_maxrss would count the parent it was forked from. */
static long statusKiB(const char* field)
{
    long value = -1;
    char line[256];
    char format[32];
    snprintf(format, sizeof format, "%s %%ld", field);
    FILE* status = fopen("/proc/self/status", "r");
    while (status && fgets(line, sizeof line, status))
        if (sscanf(line, format, &value) == 1)
            break;
    if (status)
        fclose(status);
    return value;
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const long before = statusKiB("VmRSS:");
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    lxw_workbook_options options = {0};
    options.constant_memory = argc > 2 && strcmp(argv[2], "constant_memory") == 0;
    lxw_workbook* book = workbook_new_opt(argv[1], &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    char text[64];
    for (int r = 0; r < 100000; ++r) {
        worksheet_write_number(sheet, r, 0, r + 1, NULL);
        for (int c = 1; c < 6; ++c)
            worksheet_write_number(sheet, r, c, (r + 1) * 0.25 + c, NULL);
        snprintf(text, sizeof text, "name %d", (r + 1) % 1000);
        worksheet_write_string(sheet, r, 6, text, NULL);
        snprintf(text, sizeof text, "row %d", r + 1);
        worksheet_write_string(sheet, r, 7, text, NULL);
        worksheet_write_boolean(sheet, r, 8, (r + 1) % 2 == 0, NULL);
        worksheet_write_number(sheet, r, 9, (r + 1) / 7.0, NULL);
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        return 1;
    clock_gettime(CLOCK_MONOTONIC, &end);
    printf("%.3f %ld %ld\n", (double)(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9,
           statusKiB("VmHWM:"), before);
    return 0;
}
