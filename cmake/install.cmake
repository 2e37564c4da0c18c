# The header, the library and a package for find_package(qvxen), which gives the target qvxen::qvxen.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(packageDirectory ${CMAKE_INSTALL_LIBDIR}/cmake/qvxen)

install(FILES include/qvxen.h TYPE INCLUDE)
install(TARGETS qvxen EXPORT qvxen INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT qvxen NAMESPACE qvxen:: FILE qvxenTargets.cmake DESTINATION ${packageDirectory})
if(WIN32)
    # Beside MinGW's import library: the DLL's module definition and the import library in Microsoft's format.
    install(FILES ${PROJECT_BINARY_DIR}/qvxen.def ${PROJECT_BINARY_DIR}/qvxen.lib TYPE LIB)
    # A project that has only the package cross-builds with MinGW by this toolchain file.
    install(FILES cmake/win32-toolchain.cmake DESTINATION ${packageDirectory})
endif()

write_basic_package_version_file(qvxenConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/qvxenConfig.cmake ${PROJECT_BINARY_DIR}/qvxenConfigVersion.cmake DESTINATION ${packageDirectory})
