# The background pictures and the sounds are drawn and synthesised by our own generators into the program folder.
add_executable(movalo_backgrounds generators/backgrounds/main.cpp)
movalo_target(movalo_backgrounds)
target_link_libraries(movalo_backgrounds PRIVATE Qt6::Gui)
add_executable(movalo_sounds generators/sounds/main.cpp)
movalo_target(movalo_sounds)
target_link_libraries(movalo_sounds PRIVATE Qt6::Core)
set_target_properties(movalo_backgrounds movalo_sounds PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/generators")

set(_movalo_content_stamp "${CMAKE_BINARY_DIR}/generators/content.stamp")
add_custom_command(OUTPUT "${_movalo_content_stamp}"
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:movalo_backgrounds> "${MOVALO_PROGRAM_DIR}"
  COMMAND $<TARGET_FILE:movalo_sounds> "${MOVALO_PROGRAM_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${_movalo_content_stamp}"
  DEPENDS movalo_backgrounds movalo_sounds
  COMMENT "Drawing the backgrounds and synthesising the sounds" VERBATIM)
add_custom_target(movalo_content_files ALL DEPENDS "${_movalo_content_stamp}")
install(DIRECTORY "${MOVALO_PROGRAM_DIR}/Background" "${MOVALO_PROGRAM_DIR}/Clipsound" DESTINATION ".")
install(FILES "${MOVALO_PROGRAM_DIR}/Movalo.snd" DESTINATION ".")

if(MOVALO_BUILD_TESTS)
  movalo_add_test(NAME test_Content SOURCES tests/test_Content.cpp LIBS Qt6::Gui)
  add_dependencies(test_Content movalo_content_files)
endif()
