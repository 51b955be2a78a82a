#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Stands in for the analysis library in the run tests, in the current directory: keeps a
   copy of the file list it was handed ("seen.names"), the numeric locale of the call
   ("seen.locale") and one line per call ("seen.calls"); creates the run's files except the
   plot data and the fixed-name files; returns the status in "status.in" (0 without it). */

static void touch(const char* name)
{
    FILE* f = fopen(name, "wb");
    if (f) {
        fputs("written by the scripted engine\r\n", f);
        fclose(f);
    }
}

static void record(const char* name, const char* mode, const char* text)
{
    FILE* f = fopen(name, mode);
    if (f) {
        fputs(text, f);
        fclose(f);
    }
}

__attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch)
{
    record("seen.calls", "ab", "call\n");
    const char* numeric = setlocale(LC_NUMERIC, NULL);
    record("seen.locale", "wb", numeric ? numeric : "");
    if (minor != 8 || patch != 12)
        return 1;

    FILE* names = fopen("names.dat", "rb");
    FILE* copy = fopen("seen.names", "wb");
    char line[4096];
    int number = 0;
    while (names && fgets(line, sizeof line, names)) {
        if (copy)
            fputs(line, copy);
        ++number;
        line[strcspn(line, "\r\n")] = '\0';
        /* Line 4 names the plot data, which the tests place themselves. */
        if (number >= 3 && number != 4)
            touch(line);
    }
    if (names)
        fclose(names);
    if (copy)
        fclose(copy);
    touch("TZDIAM.DAT");
    touch("CHART.DAT");
    touch("TZDATA.DAT");
    touch("ROCKMSG.DAT");

    int status = 0;
    FILE* in = fopen("status.in", "rb");
    if (in) {
        if (fscanf(in, "%d", &status) != 1)
            status = 0;
        fclose(in);
    }
    return status;
}
