# Tests of the start rule and the services for the windows.
movalo_add_test(NAME test_StartDecision SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_StartDecision.cpp LIBS MovaloCore QTEST)
movalo_add_test(NAME test_BusyCursor SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_BusyCursor.cpp LIBS MovaloCore QTEST)
movalo_add_test(NAME test_IWBstuff SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_IWBstuff.cpp LIBS MovaloCore QTEST)
movalo_add_test(NAME test_Launcher SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_Launcher.cpp LIBS MovaloCore QTEST)
