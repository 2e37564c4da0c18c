# find_llvm_program(VARIABLE NAME) finds one of LLVM's tools under its plain name or, as some systems install them only,
# with the version appended (clang-cl-14): then the newest version in the folders of PATH.
include_guard(GLOBAL)

function(find_llvm_program variable name)
    cmake_path(CONVERT "$ENV{PATH}" TO_CMAKE_PATH_LIST folders)
    set(versionedNames)
    foreach(folder IN LISTS folders)
        file(GLOB programs LIST_DIRECTORIES false "${folder}/${name}-*")
        foreach(program IN LISTS programs)
            cmake_path(GET program FILENAME programName)
            if(programName MATCHES "^${name}-[0-9]+$")
                list(APPEND versionedNames ${programName})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES versionedNames)
    list(SORT versionedNames COMPARE NATURAL ORDER DESCENDING)
    # Each name is looked for in every folder before the next.
    find_program(${variable} NAMES ${name} ${versionedNames} REQUIRED)
endfunction()
