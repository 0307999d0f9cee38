# Tests of the options dialog.
movalo_add_test(NAME test_frmOptions SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmOptions.cpp LIBS MovaloCore movalo_crypt QTEST)
movalo_add_test(NAME test_OptionsDevices SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_OptionsDevices.cpp LIBS MovaloCore QTEST)
