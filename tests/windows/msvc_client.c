/* A C program as Microsoft's compiler builds one, linked through qvxen.lib: it checks that the header and the import
 * library serve such a caller. It needs no C runtime, so that it builds without one. Built for Linux, the same source
 * makes the same calls on the shared object, and the test compares what the two write. */
#include "qvxen.h"

#ifdef _WIN32
/* Declared by hand, with the calling convention spelled out: a wrong one would leave the stack off
   after the call, as __stdcall functions remove their own arguments. */
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* bytes, unsigned long size, unsigned long* written,
                                              void* overlapped);
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned code);
/* The compiler refers to this wherever floating point is used; the C runtime would define it. */
int _fltused;
#else
#include <unistd.h>
#endif

typedef unsigned long long Bits64;

/* All output gathers here and is written in one piece at the end. The text has no terminating
   zero, so only `length` says where it ends. */
static char text[16384];
static int length;
static int faults;

/* What does not fit is dropped, so `length` never passes the size of the buffer. */
static void put(const char* s) {
    while (*s != 0 && length < (int)sizeof text) text[length++] = *s++;
}

/* Digits are found lowest first and then written backwards: -12 puts the sign, stores 2 and 1, and
   writes 12. */
static void putNumber(int value) {
    /* A 32-bit number has at most ten digits, and the sign does not go through this array. */
    char digits[12];
    int n = 0;
    /* Negated as unsigned, since the lowest int has no positive counterpart and negating it as int
       would overflow. */
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    if (value < 0) put("-");
    /* The body runs once before the test, so that zero still gives one digit. */
    do {
        digits[n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n > 0 && length < (int)sizeof text) text[length++] = digits[--n];
}

/* Each element's parts in hexadecimal, binary64 parts as 16 digits and binary32 parts as 8. */
static void putParts(const void* elements, int partSize, int parts) {
    int i, digit;
    for (i = 0; i < parts; ++i) {
        /* The parts are read as integers, so that the sign of a zero and the payload of a NaN show
           in the text. A binary32 part is widened with zeros above it. */
        const Bits64 part = partSize == 8 ? ((const Bits64*)elements)[i] : ((const unsigned*)elements)[i];
        /* Room for the longest part: a space, 16 digits and the terminating zero that put needs. */
        char digits[18];
        digits[0] = ' ';
        /* The highest four bits come first: the first shift is 60 for an 8-byte part and 28 for a
           4-byte one, and the last is 0. */
        for (digit = 0; digit < 2 * partSize; ++digit)
            digits[1 + digit] = "0123456789abcdef"[(part >> (4 * (2 * partSize - 1 - digit))) & 15];
        digits[1 + 2 * partSize] = 0;
        put(digits);
    }
}

static void putCall(const char* name, Status status) {
    put(name);
    put(": status ");
    putNumber(status);
    put("\n");
}

/* A failed check goes into the text and is counted, but the calls go on; the count makes the exit
   code 1 at the end. */
static void expect(int holds, const char* what) {
    if (holds) return;
    put("fault: ");
    put(what);
    put("\n");
    ++faults;
}

/* An enumerator, because C takes it as a constant expression for the sizes of static arrays, which
   a const int is not. */
enum { elements = 8 };

/* Finite values, a few that warn, zeros, infinities and NaNs. */
static union {
    /* The bits come first because a plain initializer of a union fills its first member. The
       exports get the same bytes through `values`. */
    Bits64 bits[elements];
    Real64f values[elements];
} first64 = {{0x3FE0000000000000, 0xC004000000000000, 0x408F400000000000, 0x8000000000000000, 0x7FF0000000000000,
              0x7FF8000000000000, 0x0000000000000001, 0xC08F400000000000}},
  second64 = {{0x4004000000000000, 0x3FF8000000000000, 0x4000000000000000, 0xBFF0000000000000, 0x0000000000000000,
               0x3FF0000000000000, 0xC000000000000000, 0x3FE0000000000000}};

static union {
    unsigned bits[elements];
    Real32f values[elements];
} first32 = {{0x3F000000, 0xC0200000, 0x447A0000, 0x80000000, 0x7F800000, 0x7FC00000, 0x00000001, 0xBF800000}};

/* Two words make one element, so 16 words give 8 elements. The first eight words are those of
   first64, here paired into four numbers. */
static union {
    Bits64 bits[2 * elements];
    Complex64fc values[elements];
} complex64 = {{0x3FE0000000000000, 0xC004000000000000, 0x408F400000000000, 0x8000000000000000, 0x7FF0000000000000,
                0x7FF8000000000000, 0x0000000000000001, 0xC08F400000000000, 0x3FF0000000000000, 0x0000000000000000,
                0x0000000000000000, 0x3FF0000000000000, 0xBFF8000000000000, 0x4000000000000000, 0xFFF0000000000000,
                0x3FD0000000000000}};

/* The second row is for the export with two destinations. These buffers are used again by later
   calls, so each result has to be put before the next call overwrites it. */
static Real64f results64[2][elements];
static Real32f results32[elements];
static Complex64fc resultsComplex[elements];

/* The elements lie packed, one line of text for each: with two 8-byte parts, element 3 starts at
   byte 48. */
static void putElements(const void* results, int partSize, int parts) {
    int e;
    for (e = 0; e < elements; ++e) {
        putParts((const char*)results + e * partSize * parts, partSize, parts);
        put("\n");
    }
}

static void putResults(const char* name, Status status, const void* results, int partSize, int parts) {
    putCall(name, status);
    putElements(results, partSize, parts);
}

static void makeCalls(void) {
    const VersionRecord* record = qvxenGetLibVersion();
    const Real32f power32 = first32.values[1];
    /* Element 6 is made of words 12 and 13 of the table. */
    const Complex64fc power = complex64.values[6];
    Status status;

    put("version ");
    putNumber(record->versionMajor);
    put(".");
    putNumber(record->versionMinor);
    put(" build ");
    putNumber(record->buildMajor);
    put(".");
    putNumber(record->buildNumber);
    put(" ");
    put(record->processorCode);
    put(" ");
    put(record->libraryName);
    put(", ");
    put(record->versionText);
    put(", ");
    put(record->dateText);
    put("\n");
    /* Callers may keep the pointer, so a second query has to give the same address and not just
       equal contents. */
    expect(record == qvxenGetLibVersion(), "the version record moved");

    status = qvxsExp_64f_A53(first64.values, results64[0], elements);
    putResults("qvxsExp_64f_A53", status, results64[0], 8, 1);
    status = qvxsLn_32f_A24(first32.values, results32, elements);
    putResults("qvxsLn_32f_A24", status, results32, 4, 1);
    status = qvxsPow_64f_A53(first64.values, second64.values, results64[0], elements);
    putResults("qvxsPow_64f_A53", status, results64[0], 8, 1);
    status = qvxsSinCos_64f_A53(first64.values, results64[0], results64[1], elements);
    /* This puts the status and the first destination; the second destination follows without a
       heading of its own. */
    putResults("qvxsSinCos_64f_A53", status, results64[0], 8, 1);
    putElements(results64[1], 8, 1);
    status = qvxsPowx_32f_A24(first32.values, power32, results32, elements);
    putResults("qvxsPowx_32f_A24", status, results32, 4, 1);
    status = qvxsAsinh_64fc_A53(complex64.values, resultsComplex, elements);
    putResults("qvxsAsinh_64fc_A53", status, resultsComplex, 8, 2);
    status = qvxsPowx_64fc_A53(complex64.values, power, resultsComplex, elements);
    putResults("qvxsPowx_64fc_A53", status, resultsComplex, 8, 2);

    /* The errors, on each shape of arguments. */
    putCall("qvxsExp_64f_A53 on no elements", qvxsExp_64f_A53(first64.values, results64[0], 0));
    /* From here on only the status is put, so whatever a failing call leaves in the results is not
       compared. */
    putCall("qvxsExp_64f_A53 on -1 elements", qvxsExp_64f_A53(first64.values, results64[0], -1));
    putCall("qvxsExp_64f_A53 from null", qvxsExp_64f_A53(0, results64[0], elements));
    putCall("qvxsPow_64f_A53 from a second null", qvxsPow_64f_A53(first64.values, 0, results64[0], elements));
    putCall("qvxsSinCos_64f_A53 to a second null", qvxsSinCos_64f_A53(first64.values, results64[0], 0, elements));
    /* Null arrays and a count of zero come together here, so the text also records which status
       that combination gives. */
    putCall("qvxsPowx_32f_A24 on no elements", qvxsPowx_32f_A24(0, power32, 0, 0));
    putCall("qvxsPowx_64fc_A53 to null", qvxsPowx_64fc_A53(complex64.values, power, 0, elements));
}

#ifdef _WIN32
/* The linker's default entry point for a console program, normally supplied by the C runtime.
   Nothing stands behind it to turn a return value into an exit code, so it ends through
   ExitProcess. */
void mainCRTStartup(void) {
    unsigned long written = 0;
    makeCalls();
    /* The number -11 asks for the standard output. A short write counts as a fault too, as the
       comparison would otherwise get a cut text. */
    if (!WriteFile(GetStdHandle((unsigned long)-11), text, (unsigned long)length, &written, 0) ||
        written != (unsigned long)length) {
        ++faults;
    }
    ExitProcess(faults == 0 ? 0 : 1);
}
#else
int main(void) {
    makeCalls();
    /* The write stands first in the condition, so the text comes out even when there were faults
       and shows what they were. */
    return write(1, text, (unsigned long)length) == length && faults == 0 ? 0 : 1;
}
#endif
