/*
 * Hands every caller the address of one shared, read-only version record.
 */
#include "qvxen.h"

const VersionRecord* QVX_CALL qvxenGetLibVersion() {
    // Static storage keeps the returned pointer valid; constexpr needs no first-call
    // initialisation.
    static constexpr VersionRecord record{
        .versionMajor = 6,
        .versionMinor = 0,
        .buildMajor = 167,
        .buildNumber = 628,
        .processorCode = "y3",
        .libraryName = "qvxeny3-6.0.dll",
        .versionText = "6.0 Update 2 build 167.41",
        .dateText = "Feb 23 2009",
    };
    return &record;
}
