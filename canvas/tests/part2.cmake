movalo_add_test(NAME InBlitweenTest SOURCES InBlitweenTest.cpp CanvasTestSupport.h LIBS TavxControls QTEST)
movalo_add_test(NAME CanvasToolsTest SOURCES CanvasToolsTest.cpp CanvasInputSupport.h LIBS TavxControls QTEST)
movalo_add_test(NAME CanvasSelectionTest SOURCES CanvasSelectionTest.cpp CanvasInputSupport.h LIBS TavxControls QTEST)
movalo_add_test(NAME CanvasClipboardTest SOURCES CanvasClipboardTest.cpp CanvasInputSupport.h LIBS TavxControls QTEST)
