# The header, the library and a package for find_package(qvxen), which gives the target qvxen::qvxen.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(packageDirectory ${CMAKE_INSTALL_LIBDIR}/cmake/qvxen)

install(FILES include/qvxen.h TYPE INCLUDE)
install(TARGETS qvxen EXPORT qvxen INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT qvxen NAMESPACE qvxen:: FILE qvxenConfig.cmake DESTINATION ${packageDirectory})

write_basic_package_version_file(qvxenConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qvxenConfigVersion.cmake DESTINATION ${packageDirectory})
