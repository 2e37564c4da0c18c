# Compiler options chosen for single sources of the 32-bit Windows build, beside those of the whole build. Each source
# is named once, by its path, with the whole set of its options under DLL. Configuring fails on a path that does not
# exist, in either build, so that a renamed source cannot lose its options unnoticed.
function(qvx_source_options source)
    cmake_parse_arguments(PARSE_ARGV 1 given "" "" "DLL")
    if(DEFINED given_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "Options for ${source} outside DLL: ${given_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source})
        message(FATAL_ERROR "Options are given for ${source}, which does not exist")
    endif()
    get_property(named GLOBAL PROPERTY qvxSourcesWithOptions)
    if(source IN_LIST named)
        message(FATAL_ERROR "Options are given twice for ${source}")
    endif()
    set_property(GLOBAL APPEND PROPERTY qvxSourcesWithOptions ${source})
    if(WIN32)
        set_property(SOURCE ${PROJECT_SOURCE_DIR}/${source} PROPERTY COMPILE_OPTIONS ${given_DLL})
    endif()
endfunction()

# Each row is kept for the gain in its comment, in the exports whose code is in its source, at 2048 elements: the best
# time of the build without the row's options over the best time with them, less one, as a geometric mean over those
# exports, with the DLL compiled by GCC 12 for MinGW-w64 (i686-w64-mingw32-g++). It was measured twice, each time in
# 11 rounds in which the two builds, and a copy of the one with the options, ran one after the other. The spread
# beside it is that of identical code: how far the median time of the build with the options lies above its best, in
# the same rounds. An option whose gain did not exceed that spread in both measurements is not given.
#
# Only the DLL keeps any. Its eight registers leave little room to interleave the groups of a block, so it is not
# scheduled before register allocation as the shared object is. These sources are scheduled all the same, to the
# register pressure: they keep values on the stack however they are scheduled, but scheduled, the loads of those values
# and the work that does not wait on them are placed ahead of the operations that do.
set(pressureScheduled -fschedule-insns -fsched-pressure)

# Each part of a compensated product is a sum of two split products, four chains that can overlap.
# Mul_64fc and MulByConj_64fc: 9.0 and 11.3 per cent, spread 4.9 and 6.9.
qvx_source_options(src/complexarith/mul_64fc.cpp DLL ${pressureScheduled})
# Div_64fc: 7.8 and 11.1 per cent, spread 4.8 and 6.8.
qvx_source_options(src/complexarith/div_64fc.cpp DLL ${pressureScheduled})

# Scaled sums of squares. Abs_32fc and Abs_64fc: 8.6 and 9.4 per cent, spread 4.4 and 5.3.
qvx_source_options(src/core/complex_abs.cpp DLL ${pressureScheduled})
# Hypot_32f and Hypot_64f: 5.8 and 8.4 per cent, spread 4.6 and 4.1.
qvx_source_options(src/power/hypot.cpp DLL ${pressureScheduled})

# A table lookup beside a polynomial: the entries are gathered while the polynomial is formed.
# Exp_64f: 7.8 and 11.5 per cent, spread 5.4 and 8.3.
qvx_source_options(src/explog/exp_64f.cpp DLL ${pressureScheduled})
# Expm1_32f and Expm1_64f: 11.2 and 15.2 per cent, spread 5.1 and 9.6.
qvx_source_options(src/explog/expm1.cpp DLL ${pressureScheduled})

# The inverse hyperbolic tangent forms a quotient and then its logarithm, and is scheduled freely, not to the pressure.
# Atanh_32f and Atanh_64f: 15.2 and 19.7 per cent, spread 4.4 and 6.9.
qvx_source_options(src/explog/atanh.cpp DLL -fschedule-insns)

# A reduction, a division and a series on each lane. Atan2_64f: 10.7 and 13.8 per cent, spread 7.3 and 9.5.
qvx_source_options(src/trig/atan2_64f.cpp DLL ${pressureScheduled})
# The sine and the cosine polynomial of a reduced argument, two chains that can be interleaved.
# Sin_64f and Cos_64f: 4.2 and 7.5 per cent, spread 3.8 and 5.1.
qvx_source_options(src/trig/sin_and_cos_64f.cpp DLL ${pressureScheduled})

# The x87 chains of the complex scalar kernels, and the two halves of each vector kernel's lanes.
# Pow and Powx, 32fc and 64fc: 6.6 and 8.7 per cent, spread 5.6 and 6.8.
qvx_source_options(src/complexfunc/kernels/pow.cpp DLL ${pressureScheduled})
# Sin, Cos, Sinh and Cosh, 32fc and 64fc: 14.9 and 16.0 per cent, spread 7.2 and 4.1.
qvx_source_options(src/complexfunc/kernels/sinh_cosh.cpp DLL ${pressureScheduled})
# Tan and Tanh, 32fc and 64fc: 11.8 and 14.0 per cent, spread 9.3 and 5.4.
qvx_source_options(src/complexfunc/kernels/tanh.cpp DLL ${pressureScheduled})
# Exp_32fc: 11.3 and 13.8 per cent, spread 2.7 and 4.0.
qvx_source_options(src/complexfunc/vector/exp_32fc.cpp DLL ${pressureScheduled})
# Exp_64fc: 6.7 and 9.3 per cent, spread 1.8 and 2.1. Its block spills much, and the second scheduling pass, after
# allocation, may then move stalled instructions ahead without limit: a further 5.4 and 4.8 per cent, spread 4.8 and
# 4.3, in two measurements of 21 rounds.
qvx_source_options(src/complexfunc/vector/exp_64fc.cpp DLL ${pressureScheduled} -fsched-stalled-insns=0)
# Sqrt_32fc: 11.6 and 9.2 per cent, spread 5.0 and 5.1.
qvx_source_options(src/complexfunc/vector/sqrt_32fc.cpp DLL ${pressureScheduled})
# Sqrt_64fc: 6.5 and 5.6 per cent, spread 4.7 and 3.4.
qvx_source_options(src/complexfunc/vector/sqrt_64fc.cpp DLL ${pressureScheduled})
