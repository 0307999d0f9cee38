# Tests of the frame extractors.
movalo_add_test(NAME test_frmFexGif SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmFexGif.cpp LIBS MovaloApp QTEST)
movalo_add_test(NAME test_frmFexAvi SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmFexAvi.cpp LIBS MovaloApp QTEST)
