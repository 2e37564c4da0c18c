# The library itself. It is linked against nothing but the compiler's own support routines.

# Finds one of LLVM's tools, under its plain name or, as some systems install them, with the version appended.
function(find_llvm_program variable name)
    set(names)
    foreach(version RANGE 14 30)
        list(PREPEND names ${name}-${version})
    endforeach()
    find_program(${variable} NAMES ${name} ${names} NAMES_PER_DIR REQUIRED)
endfunction()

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
    # Eight registers leave little room to interleave the SSE groups of a block, but the complex functions gain from
    # the same scheduling as in the 64-bit build: the x87 chains of their scalar kernels, and the two halves of each
    # vector kernel's lanes.
    file(GLOB_RECURSE complexSources CONFIGURE_DEPENDS src/complexfunc/*.cpp)
    set_property(SOURCE ${complexSources} APPEND PROPERTY COMPILE_OPTIONS -fschedule-insns -fsched-pressure)
    # The binary64 exponential spills much of a block. Its second scheduling pass, after allocation, may then move
    # stalled instructions ahead without limit, and it runs faster.
    set_property(SOURCE src/complexfunc/vector/exp_64fc.cpp APPEND PROPERTY COMPILE_OPTIONS -fsched-stalled-insns=0)
    # So do the kernels below. With eight registers they keep values on the stack however they are scheduled, but
    # scheduled before allocation, the loads of those values and the work that does not wait on them are placed ahead
    # of the operations that do, and their exports run faster in the DLL. In the others (the rounding functions, Sin
    # and Cos together, Tanh, Ln, the binary32 exponential) the same scheduling costs more than it saves.
    set(pressureScheduledSources
        # Each part of a compensated product is a sum of two split products, four chains that can overlap.
        src/complexarith/mul_64fc.cpp src/complexarith/div_64fc.cpp
        # Short loops, whose loads and stores are spread among the arithmetic.
        src/core/arithmetic.cpp
        # Scaled sums of squares.
        src/core/complex_abs.cpp src/power/hypot.cpp
        # A table lookup beside a polynomial: the entries are gathered while the polynomial is formed.
        src/explog/exp_64f.cpp src/explog/expm1.cpp src/special/cdf_norm.cpp src/special/erfc_inv.cpp
        # An estimate refined in a chain, beside the range tests and the scaling.
        src/power/cbrt.cpp src/power/inv_cbrt.cpp src/power/pow2o3.cpp src/power/pow3o2.cpp src/power/pow_64f.cpp
        # A reduction, a division and a series on each lane.
        src/trig/asin.cpp src/trig/acos.cpp src/trig/atan2_64f.cpp
        # The sine and the cosine polynomial of a reduced argument, two chains that can be interleaved.
        src/trig/sin_and_cos_32f.cpp src/trig/sin_and_cos_64f.cpp src/trig/tan_32f.cpp)
    set_property(SOURCE ${pressureScheduledSources} APPEND PROPERTY COMPILE_OPTIONS -fschedule-insns -fsched-pressure)
    # The inverse hyperbolic tangent forms a quotient and then its logarithm. Scheduled freely, not to the pressure, it
    # runs faster still, for all the values that this puts on the stack.
    set_property(SOURCE src/explog/atanh.cpp APPEND PROPERTY COMPILE_OPTIONS -fschedule-insns)
    # The import library in Microsoft's format, for programs built with its tools or with those that take its options.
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

# The inverse sines and cosines take three or four square roots of an element, and long series. Scheduled before the
# registers are allocated, the coefficients of the series are formed early, each from its two binary64 parts, and then
# stored to the stack and loaded again as 80-bit values; left in the order of their source, each is formed where it is
# used.
set_property(SOURCE src/complexfunc/kernels/asin_acos.cpp APPEND PROPERTY COMPILE_OPTIONS -fno-schedule-insns)
# The same holds, in both builds, for the complex inverse tangents (a quotient, a logarithm and two angles) and for the
# complex logarithms.
set_property(SOURCE src/complexfunc/kernels/atanh.cpp src/complexfunc/kernels/log.cpp APPEND PROPERTY COMPILE_OPTIONS
    -fno-schedule-insns)
# A stage of the complex vector kernels returns a struct of many vectors, which is copied whole into the array of the
# next stage. Taken apart, its members are stored there directly, and not also to a temporary that nothing reads.
file(GLOB complexVectorSources CONFIGURE_DEPENDS src/complexfunc/vector/*.cpp)
set_property(SOURCE ${complexVectorSources} APPEND PROPERTY COMPILE_OPTIONS
    --param=sra-max-scalarization-size-Ospeed=256)
# A complex element is one long chain, and how its code falls on the lines of the cache shows in its time. Starting each
# function on a line of its own keeps that from changing with the code around it.
file(GLOB lineAlignedSources CONFIGURE_DEPENDS src/complexfunc/kernels/*.cpp)
set_property(SOURCE ${lineAlignedSources} APPEND PROPERTY COMPILE_OPTIONS -falign-functions=64)
