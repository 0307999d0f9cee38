movalo_add_test(NAME InBlitweenTest SOURCES InBlitweenTest.cpp LIBS TavxControls QTEST)
