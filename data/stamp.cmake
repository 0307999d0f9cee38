# The logo "Data/stamp.png" beside the web page template, drawn at build time by our own generator.
add_executable(movalo-stampgen generators/stamp/stamp.cpp)
movalo_target(movalo-stampgen)
target_link_libraries(movalo-stampgen PRIVATE Qt6::Gui)
set_target_properties(movalo-stampgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

set(_movalo_stamp "${MOVALO_PROGRAM_DIR}/Data/stamp.png")
add_custom_command(OUTPUT "${_movalo_stamp}"
                   COMMAND ${CMAKE_COMMAND} -E make_directory "${MOVALO_PROGRAM_DIR}/Data"
                   COMMAND movalo-stampgen "${_movalo_stamp}"
                   DEPENDS movalo-stampgen VERBATIM)
add_custom_target(movalo_stamp ALL DEPENDS "${_movalo_stamp}")
install(FILES "${_movalo_stamp}" DESTINATION Data)
