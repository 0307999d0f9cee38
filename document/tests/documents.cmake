# Tests of the document file and the size dialog.
movalo_add_test(NAME test_DocInfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DocInfo.cpp LIBS MovaloApp)
movalo_add_test(NAME test_DocumentFile SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DocumentFile.cpp LIBS MovaloApp)
movalo_add_test(NAME test_DocumentThumbnail SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_DocumentThumbnail.cpp
                LIBS MovaloApp)
movalo_add_test(NAME test_frmNew SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_frmNew.cpp LIBS MovaloApp QTEST)
movalo_add_test(NAME test_FileDialogResult SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_FileDialogResult.cpp LIBS MovaloApp)
