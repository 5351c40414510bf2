# Warnings for our own targets. Third-party headers come in as system includes.
function(elvarin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wimplicit-fallthrough)
endfunction()

# A library of ours: warnings on, includes from the repository root.
function(elvarin_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  elvarin_warnings(${name})
endfunction()

# One GoogleTest binary per library, registered with CTest; its tests carry the binary's
# name as a label (ctest -L elvarin_core_tests).
function(elvarin_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ELVARIN_TESTS)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ELVARIN_SOURCE_ROOT="${ELVARIN_SOURCE_ROOT}")
  elvarin_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ELVARIN_SOURCE_ROOT=${ELVARIN_SOURCE_ROOT}" LABELS ${name})
endfunction()

# A libFuzzer target (only with ELVARIN_FUZZ).
function(elvarin_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  elvarin_warnings(${name})
endfunction()

# The unittest suite of a Python tool (the tests/ folder beside the caller), registered with
# CTest as <name>.
function(elvarin_python_tests name)
  if(NOT ELVARIN_TESTS)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME ${name}
           COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_CURRENT_SOURCE_DIR}/tests -v)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endfunction()

# A build tool (common/image_tool.h) that lays out TABLE as OUTPUT, the image a library embeds,
# and the target TARGET that makes it. Called in the tool's folder so that only the object
# embedding the image waits for the tool.
function(elvarin_image_tool tool)
  cmake_parse_arguments(I "" "TABLE;OUTPUT;TARGET;COMMENT" "SOURCES;LIBS" ${ARGN})
  add_executable(${tool} ${I_SOURCES})
  target_link_libraries(${tool} PRIVATE ${I_LIBS} elvarin_common)
  elvarin_warnings(${tool})
  add_custom_command(OUTPUT "${I_OUTPUT}"
    COMMAND ${tool} "${I_TABLE}" "${I_OUTPUT}"
    DEPENDS ${tool} "${I_TABLE}"
    COMMENT "${I_COMMENT}"
    VERBATIM)
  add_custom_target(${I_TARGET} DEPENDS "${I_OUTPUT}")
endfunction()
