# The package of qvxen: the target qvxen::qvxen.

include(${CMAKE_CURRENT_LIST_DIR}/qvxenTargets.cmake)

# A program built with Microsoft's compiler, or with one that takes its options, links through the import library in
# that compiler's format, which the DLL's package holds beside MinGW's.
get_filename_component(_qvxenMicrosoftLibrary ${CMAKE_CURRENT_LIST_DIR}/../../qvxen.lib ABSOLUTE)
if(MSVC AND EXISTS ${_qvxenMicrosoftLibrary})
    get_target_property(_qvxenConfigurations qvxen::qvxen IMPORTED_CONFIGURATIONS)
    foreach(_qvxenConfiguration IN LISTS _qvxenConfigurations)
        set_property(TARGET qvxen::qvxen PROPERTY IMPORTED_IMPLIB_${_qvxenConfiguration} ${_qvxenMicrosoftLibrary})
    endforeach()
    set_property(TARGET qvxen::qvxen PROPERTY IMPORTED_IMPLIB ${_qvxenMicrosoftLibrary})
    unset(_qvxenConfiguration)
    unset(_qvxenConfigurations)
endif()
unset(_qvxenMicrosoftLibrary)
