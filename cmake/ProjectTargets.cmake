# One library per folder: every .cpp of the folder (and its .qrc files) is
# part of it; a folder with no sources yet is an interface library so that
# its dependents link the same way before and after it grows.
function(project_library name)
  cmake_parse_arguments(PL "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_sources)
    add_library(${name} STATIC ${_sources} ${_headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${PL_DEPS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${PL_DEPS})
  endif()
endfunction()

# One test executable per folder of tests/: every test_*.cpp in it, each
# test registered with CTest on its own so that they run in parallel; the
# main is test_support's (tests/support/test_main.cpp).
function(add_project_test name)
  cmake_parse_arguments(PT "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${PT_DEPS} test_support GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "SCALEMGR_TEST_DATA=set:${CMAKE_CURRENT_SOURCE_DIR}/data"
               LABELS "${name}")
endfunction()
