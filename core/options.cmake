# The options dialog and what it asks of the system.
target_sources(MovaloCore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OptionsDevices.cpp ${CMAKE_CURRENT_LIST_DIR}/OptionsDevices.h
  ${CMAKE_CURRENT_LIST_DIR}/frmOptions.cpp ${CMAKE_CURRENT_LIST_DIR}/frmOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/frmOptionsRules.cpp)
target_link_libraries(MovaloCore PUBLIC tavpim movalo_capture movalo_printing)
