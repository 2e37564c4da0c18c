# The library itself. It is linked against nothing but the compiler's own support routines.

file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER sources EXCLUDE REGEX "/src/core/windows/")

# The objects are a target of their own, for the tests of functions that are not exported.
add_library(qvxen_objects OBJECT ${sources})
target_include_directories(qvxen_objects PUBLIC include src)
target_compile_options(qvxen_objects PUBLIC ${QVX_ARITHMETIC_FLAGS} PRIVATE
    -fno-exceptions -fno-rtti -fno-stack-protector
    -fno-tree-vectorize # which would only merge scalar copies into loads that stall on the stores before them
    -fno-tree-loop-distribute-patterns) # which would turn loops into calls of memset and memcpy

add_library(qvxen SHARED $<TARGET_OBJECTS:qvxen_objects>)
add_library(qvxen::qvxen ALIAS qvxen)
target_include_directories(qvxen INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)

if(NOT QVX_SANITIZE)
    target_link_options(qvxen PRIVATE -nostdlib LINKER:--no-undefined)
    target_link_libraries(qvxen PRIVATE gcc)
endif()

if(WIN32)
    enable_language(RC)
    target_compile_definitions(qvxen_objects PRIVATE "QVX_API=__declspec(dllexport)")
    # A Windows caller aligns the stack to 4 bytes only.
    target_compile_options(qvxen_objects PRIVATE -mincoming-stack-boundary=2 -fno-asynchronous-unwind-tables)
    target_sources(qvxen PRIVATE src/core/windows/entry.cpp src/core/windows/version.rc)
    set_target_properties(qvxen PROPERTIES PREFIX "" RUNTIME_OUTPUT_NAME qvxeny3-6.0)
    # --kill-at exports the names without their standard-call decoration.
    target_link_options(qvxen PRIVATE -s
        LINKER:--entry,_dllEntry@12,--kill-at,--dynamicbase,--nxcompat,--no-insert-timestamp)
    set(CMAKE_CXX_STANDARD_LIBRARIES "")
    # The import library in Microsoft's format, for programs built with its tools or with those that take its options.
    include(${CMAKE_CURRENT_LIST_DIR}/find_llvm_program.cmake)
    find_llvm_program(QVX_LLVM_DLLTOOL llvm-dlltool)
    add_custom_command(TARGET qvxen POST_BUILD VERBATIM COMMAND ${CMAKE_COMMAND}
        -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL} -DLLVM_DLLTOOL=${QVX_LLVM_DLLTOOL}
        "-DOBJECTS=$<TARGET_OBJECTS:qvxen_objects>" -DDLL=$<TARGET_FILE_NAME:qvxen>
        -DDEFINITIONS=${PROJECT_BINARY_DIR}/qvxen.def -DLIBRARY=$<TARGET_LINKER_FILE:qvxen>
        -DMICROSOFT_LIBRARY=${PROJECT_BINARY_DIR}/qvxen.lib -P ${CMAKE_CURRENT_LIST_DIR}/import_library.cmake)
else()
    target_compile_definitions(qvxen_objects PRIVATE "QVX_API=__attribute__((visibility(\"default\")))")
    # With sixteen registers there is room to interleave the groups of a block.
    target_compile_options(qvxen_objects PRIVATE -fschedule-insns -fsched-pressure)
    set_target_properties(qvxen_objects PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden)
    target_link_options(qvxen PRIVATE LINKER:--version-script,${CMAKE_CURRENT_LIST_DIR}/exports.map)
    # libqvxen.so.6.0, named libqvxen.so.6 in the programs linked to it, and libqvxen.so for linking.
    set_target_properties(qvxen PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endif()

# The options of single sources, each with the gain that it is kept for.
include(${CMAKE_CURRENT_LIST_DIR}/source_options.cmake)
