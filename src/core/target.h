// The two builds: the DLL runs on i686, the shared object on x86-64. What only one of them does is chosen here.
//
// Code that differs is chosen by `if constexpr (is32Bit)`, so that both builds compile both forms. QVX_32_BIT is for
// what the preprocessor alone can choose, such as an attribute.
#pragma once

#if defined(__i386__)
#define QVX_32_BIT 1
#else
#define QVX_32_BIT 0
#endif

namespace qvx {

inline constexpr bool is32Bit = QVX_32_BIT == 1;

}  // namespace qvx
