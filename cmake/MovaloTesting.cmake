# Test executables live outside the program folder; GUI tests run offscreen.

set(MOVALO_TEST_DIR "${CMAKE_BINARY_DIR}/tests")

# movalo_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [QTEST])
# A GoogleTest executable by default; QTEST makes a Qt Test executable.
function(movalo_add_test)
  cmake_parse_arguments(T "QTEST" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  movalo_target(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${MOVALO_TEST_DIR}"
                        BUILD_RPATH "${MOVALO_PROGRAM_DIR}")
  if(T_QTEST)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # Window tests lay the built artwork into their program folders: a test built alone has it too.
  add_dependencies(${T_NAME} movalo_artwork_files)
  # Each test keeps its per-user files apart: the tests run in parallel processes.
  file(MAKE_DIRECTORY "${MOVALO_TEST_DIR}/home/${T_NAME}/config" "${MOVALO_TEST_DIR}/home/${T_NAME}/runtime"
       "${MOVALO_TEST_DIR}/home/${T_NAME}/shots")
  file(CHMOD "${MOVALO_TEST_DIR}/home/${T_NAME}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MOVALO_SOURCE_DIR=${CMAKE_SOURCE_DIR};MOVALO_PROGRAM_DIR=${MOVALO_PROGRAM_DIR};XDG_CONFIG_HOME=${MOVALO_TEST_DIR}/home/${T_NAME}/config;XDG_RUNTIME_DIR=${MOVALO_TEST_DIR}/home/${T_NAME}/runtime;MOVALO_TEST_SHOTS=${MOVALO_TEST_DIR}/home/${T_NAME}/shots"
    TIMEOUT 300)
endfunction()

# The installed tree is the program folder of the build.
add_test(NAME install_tree COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPROGRAM_DIR=${MOVALO_PROGRAM_DIR}
         -DPREFIX=${MOVALO_TEST_DIR}/install-tree -P "${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake")
# Alone, so that no program run by another test writes into the program folder meanwhile.
set_tests_properties(install_tree PROPERTIES RUN_SERIAL TRUE)
