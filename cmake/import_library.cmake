# Writes the DLL's module definition and its import libraries, one for MinGW and one in Microsoft's format. Callers
# link to decorated names (_name@12) while the DLL exports plain ones, and the import library that the linker writes
# cannot make that bridge: the definition lists the decorated names, and both libraries take the decoration off the
# name that they import. Run with -P.

execute_process(COMMAND ${NM} --defined-only ${OBJECTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "qvx[A-Za-z0-9_]+@[0-9]+" names "${symbols}")
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" lines)
file(WRITE ${DEFINITIONS} "LIBRARY \"${DLL}\"\nEXPORTS\n${lines}\n")
execute_process(COMMAND ${DLLTOOL} --kill-at --input-def ${DEFINITIONS} --output-lib ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
# MinGW's library holds an object for each import, which Microsoft's linker refuses under its default /SAFESEH; this one
# holds the short import records that such a linker expects.
execute_process(COMMAND ${LLVM_DLLTOOL} -m i386 -k -d ${DEFINITIONS} -l ${MICROSOFT_LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
