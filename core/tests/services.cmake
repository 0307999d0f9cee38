# Tests of the core services.
foreach(_unit Options FileNames CommonFolders IniAccess LanguageTexts HtmlPage SystemChecks)
  movalo_add_test(NAME test_${_unit} SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_${_unit}.cpp LIBS MovaloCore movalo_crypt)
endforeach()
# It compares the language files the build lays into the program folder.
add_dependencies(test_LanguageTexts movalo_languages)
# It reads the page template and its logo as they ship.
add_dependencies(test_HtmlPage movalo_data movalo_stamp)
