#include <locale.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Stands in for the analysis library in the run tests. In the project's folder (named by
   line 2 of names.dat; the current directory without it) it keeps a copy of the file list it
   was handed ("seen.names"), the numeric locale of the call ("seen.locale") and one line per
   call ("seen.calls"), and reads the status to return ("status.in", 0 without it), a text
   for the run notes ("notes.in") and the reason it gives through IQUARNFAILURE
   ("failure.in"). It creates the run's files except the plot data, and the fixed-name files
   in the current directory; with "kill.in" there, the process is then killed. */

static char folder[4096];
static char failure[4096];

static void touch(const char* name, const char* text)
{
    FILE* f = fopen(name, "wb");
    if (f) {
        fputs(text, f);
        fclose(f);
    }
}

static void inFolder(char* path, size_t size, const char* name)
{
    snprintf(path, size, "%s%s", folder, name);
}

static void record(const char* name, const char* mode, const char* text)
{
    char path[8192];
    inFolder(path, sizeof path, name);
    FILE* f = fopen(path, mode);
    if (f) {
        fputs(text, f);
        fclose(f);
    }
}

static void readText(const char* name, char* text, size_t size)
{
    char path[8192];
    inFolder(path, sizeof path, name);
    text[0] = '\0';
    FILE* in = fopen(path, "rb");
    if (in) {
        const size_t n = fread(text, 1, size - 1, in);
        text[n] = '\0';
        fclose(in);
    }
}

__attribute__((visibility("default"))) int32_t IQUARN(int32_t minor, int32_t patch)
{
    char lines[10][4096];
    int count = 0;
    FILE* names = fopen("names.dat", "rb");
    while (names && count < 10 && fgets(lines[count], sizeof lines[count], names))
        ++count;
    if (names)
        fclose(names);
    folder[0] = '\0';
    if (count >= 2) {
        char project[4096];
        snprintf(project, sizeof project, "%s", lines[1]);
        project[strcspn(project, "\r\n")] = '\0';
        char* slash = strrchr(project, '/');
        if (slash) {
            slash[1] = '\0';
            snprintf(folder, sizeof folder, "%s", project);
        }
    }

    record("seen.calls", "ab", "call\n");
    readText("failure.in", failure, sizeof failure);
    const char* numeric = setlocale(LC_NUMERIC, NULL);
    record("seen.locale", "wb", numeric ? numeric : "");
    if (minor != 8 || patch != 12)
        return 1;

    char notes[4096];
    readText("notes.in", notes, sizeof notes);
    for (int number = 1; number <= count; ++number) {
        record("seen.names", number == 1 ? "wb" : "ab", lines[number - 1]);
        char* line = lines[number - 1];
        line[strcspn(line, "\r\n")] = '\0';
        /* Line 4 names the plot data, which the tests place themselves. */
        if (number >= 3 && number != 4)
            touch(line, number == 5 && notes[0] ? notes : "written by the scripted engine\r\n");
    }
    static const char* const fixed[] = {"TZDIAM.DAT", "CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"};
    for (int k = 0; k < 4; ++k)
        touch(fixed[k], "written by the scripted engine\r\n");

    char kill[8];
    readText("kill.in", kill, sizeof kill);
    if (kill[0])
        raise(SIGKILL);

    int status = 0;
    char text[64];
    readText("status.in", text, sizeof text);
    if (sscanf(text, "%d", &status) != 1)
        status = 0;
    return status;
}

__attribute__((visibility("default"))) const char* IQUARNFAILURE(void)
{
    return failure;
}
