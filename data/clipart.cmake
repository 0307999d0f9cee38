# The starter clip art "Clipart/*.bmp", drawn at build time by our own generator.
add_executable(movalo-clipartgen generators/clipart/main.cpp)
movalo_target(movalo-clipartgen)
target_link_libraries(movalo-clipartgen PRIVATE Qt6::Gui)
set_target_properties(movalo-clipartgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/generators")

set(_movalo_clipart_stamp "${CMAKE_BINARY_DIR}/generators/clipart.stamp")
add_custom_command(OUTPUT "${_movalo_clipart_stamp}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:movalo-clipartgen> "${MOVALO_PROGRAM_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${_movalo_clipart_stamp}"
  DEPENDS movalo-clipartgen
  COMMENT "Drawing the clip art" VERBATIM)
add_custom_target(movalo_clipart_files ALL DEPENDS "${_movalo_clipart_stamp}")
install(DIRECTORY "${MOVALO_PROGRAM_DIR}/Clipart" DESTINATION ".")
