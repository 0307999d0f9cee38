# Core windows and start-up: splash, launcher, busy pointer, whiteboard pull string; the Movalo program.
target_sources(MovaloApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Artwork.cpp ${CMAKE_CURRENT_LIST_DIR}/Artwork.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogChrome.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogChrome.h
  ${CMAKE_CURRENT_LIST_DIR}/BusyCursor.cpp ${CMAKE_CURRENT_LIST_DIR}/BusyCursor.h
  ${CMAKE_CURRENT_LIST_DIR}/InternetStatus.cpp ${CMAKE_CURRENT_LIST_DIR}/InternetStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/IWBstuff.cpp ${CMAKE_CURRENT_LIST_DIR}/IWBstuff.h
  ${CMAKE_CURRENT_LIST_DIR}/Launcher.cpp ${CMAKE_CURRENT_LIST_DIR}/Launcher.h
  ${CMAKE_CURRENT_LIST_DIR}/SmallPrograms.cpp ${CMAKE_CURRENT_LIST_DIR}/SmallPrograms.h
  ${CMAKE_CURRENT_LIST_DIR}/StartDecision.cpp ${CMAKE_CURRENT_LIST_DIR}/StartDecision.h
  ${CMAKE_CURRENT_LIST_DIR}/frmSplash.cpp ${CMAKE_CURRENT_LIST_DIR}/frmSplash.h
  ${CMAKE_CURRENT_LIST_DIR}/frmWelcome.cpp ${CMAKE_CURRENT_LIST_DIR}/frmWelcome.h
  ${CMAKE_CURRENT_LIST_DIR}/frmWelcomeCommands.cpp)
target_link_libraries(MovaloApp PUBLIC movalo_widgets Qt6::Network)

add_executable(Movalo ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
movalo_target(Movalo)
target_link_libraries(Movalo PRIVATE MovaloApp)
install(TARGETS Movalo RUNTIME DESTINATION .)
