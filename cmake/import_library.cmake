# Writes the DLL's import library. Callers link to decorated names (_name@12) while the DLL exports plain ones, and the
# import library that the linker writes cannot make that bridge. Run with -P.

execute_process(COMMAND ${NM} --defined-only ${OBJECTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "qvx[A-Za-z0-9_]+@[0-9]+" names "${symbols}")
list(REMOVE_DUPLICATES names)
list(JOIN names "\n" lines)
file(WRITE ${LIBRARY}.def "LIBRARY \"${DLL}\"\nEXPORTS\n${lines}\n")
execute_process(COMMAND ${DLLTOOL} --kill-at --input-def ${LIBRARY}.def --output-lib ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${LIBRARY}.def)
