# Core services for the windows: artwork, dialog chrome, busy pointer, internet status, whiteboard pull string, the
# launcher's services, the start rule and the report of an unexpected failure.
target_sources(MovaloCore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Artwork.cpp ${CMAKE_CURRENT_LIST_DIR}/Artwork.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogChrome.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogChrome.h
  ${CMAKE_CURRENT_LIST_DIR}/BusyCursor.cpp ${CMAKE_CURRENT_LIST_DIR}/BusyCursor.h
  ${CMAKE_CURRENT_LIST_DIR}/InternetStatus.cpp ${CMAKE_CURRENT_LIST_DIR}/InternetStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/IWBstuff.cpp ${CMAKE_CURRENT_LIST_DIR}/IWBstuff.h
  ${CMAKE_CURRENT_LIST_DIR}/Launcher.cpp ${CMAKE_CURRENT_LIST_DIR}/Launcher.h
  ${CMAKE_CURRENT_LIST_DIR}/StartDecision.cpp ${CMAKE_CURRENT_LIST_DIR}/StartDecision.h
  ${CMAKE_CURRENT_LIST_DIR}/UnexpectedError.cpp ${CMAKE_CURRENT_LIST_DIR}/UnexpectedError.h)
target_link_libraries(MovaloCore PUBLIC movalo_widgets Qt6::Network)
