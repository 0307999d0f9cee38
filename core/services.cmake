# Core services: settings, shared procedures and state, language texts, the web page writer.
target_sources(MovaloCore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppState.cpp ${CMAKE_CURRENT_LIST_DIR}/AppState.h
  ${CMAKE_CURRENT_LIST_DIR}/CommonFolders.cpp ${CMAKE_CURRENT_LIST_DIR}/CommonFolders.h
  ${CMAKE_CURRENT_LIST_DIR}/FileNames.cpp ${CMAKE_CURRENT_LIST_DIR}/FileNames.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.cpp ${CMAKE_CURRENT_LIST_DIR}/HtmlPage.h
  ${CMAKE_CURRENT_LIST_DIR}/IniAccess.cpp ${CMAKE_CURRENT_LIST_DIR}/IniAccess.h
  ${CMAKE_CURRENT_LIST_DIR}/LanguageTexts.cpp ${CMAKE_CURRENT_LIST_DIR}/LanguageTexts.h
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp ${CMAKE_CURRENT_LIST_DIR}/Options.h
  ${CMAKE_CURRENT_LIST_DIR}/SystemChecks.cpp ${CMAKE_CURRENT_LIST_DIR}/SystemChecks.h)
target_link_libraries(MovaloCore PUBLIC movalo_win movalo_crypt movalo_words)
