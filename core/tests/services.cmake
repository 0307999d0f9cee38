# Tests of the core services.
foreach(_unit Options FileNames CommonFolders IniAccess LanguageTexts HtmlPage SystemChecks)
  movalo_add_test(NAME ${_unit}_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_unit}_test.cpp LIBS MovaloApp movalo_crypt)
endforeach()
