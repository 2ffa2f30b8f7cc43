# One static library per source folder; every .cpp of the folder belongs to it,
# so adding a file needs no edit here.
# RECURSE takes the sub-folders too (the engine is split by concern).
function(corvanta_library name dir)
  cmake_parse_arguments(ARG "RECURSE" "" "LINKS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# One test program per test folder, linked with the libraries it tests.
# SHARDS splits a program whose few cases take long into more shards.
function(corvanta_test_folder name)
  cmake_parse_arguments(ARG "SHUFFLED_SHARDS" "SHARDS" "LINKS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS ${CORVANTA_TEST_SHARDS})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  set_property(GLOBAL APPEND PROPERTY CORVANTA_TEST_PROGRAMS test_${name})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The program folder the tests read; tests/support/test_environment.cpp puts
  # it into the environment unless the caller already set it. The folders come
  # from one generated file (corvanta_test_paths), never from a definition on
  # the command line: that would change every test file with the clone's folder.
  target_sources(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_environment.cpp)
  target_link_libraries(test_${name} PRIVATE corvanta_test_paths)
  # A process per case costs more than the cases themselves: each binary runs
  # whole, split into a few shards so CTest still spreads it over the cores.
  # The shuffled runs of scripts/shuffled_tests.sh keep the cases independent.
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    # A binary too long to run whole in each shuffled order shuffles each of
    # its shards once, with a seed of its own, and is left out of those runs.
    if(ARG_SHUFFLED_SHARDS)
      add_test(NAME test_${name}.shard${shard} COMMAND test_${name} --gtest_shuffle --gtest_random_seed=${shard})
    else()
      add_test(NAME test_${name}.shard${shard} COMMAND test_${name})
    endif()
    set_tests_properties(test_${name}.shard${shard} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
  set(marker ${CMAKE_BINARY_DIR}/tests/shuffled-by-ctest/test_${name})
  if(ARG_SHUFFLED_SHARDS)
    file(WRITE ${marker} "")
  else()
    file(REMOVE ${marker})
  endif()
endfunction()
set(CORVANTA_TEST_SHARDS 4 CACHE STRING "Shards each test binary is split into under CTest")

# Precompiled headers for the test programs: gtest and the standard library
# cost more to parse than most test files themselves. The programs named
# after QT drive windows and get the Qt Widgets headers as well, and QTest
# where they link it; the others share one precompiled header, built once.
# Call once, after every corvanta_test_folder.
function(corvanta_test_headers)
  cmake_parse_arguments(ARG "" "" "QT" ${ARGN})
  set(plain_headers <gtest/gtest.h> <algorithm> <cstdint> <cstdlib> <filesystem> <fstream>
                    <functional> <map> <memory> <set> <sstream> <string> <vector>)
  set(qt_headers <QAbstractButton> <QAction> <QApplication> <QComboBox> <QDir> <QFile>
                 <QImage> <QLabel> <QMenu> <QMenuBar> <QMessageBox> <QPushButton> <QTabWidget>
                 <QTableWidget> <QTemporaryDir> <QToolButton> <QWidget>)
  get_property(programs GLOBAL PROPERTY CORVANTA_TEST_PROGRAMS)
  set(shared "")
  foreach(program ${programs})
    list(TRANSFORM ARG_QT PREPEND test_ OUTPUT_VARIABLE qt_programs)
    if(program IN_LIST qt_programs)
      get_target_property(links ${program} LINK_LIBRARIES)
      set(qtest "")
      if("Qt6::Test" IN_LIST links)
        set(qtest <QTest>)
      endif()
      target_precompile_headers(${program} PRIVATE ${plain_headers} ${qt_headers} ${qtest})
    elseif(shared)
      target_precompile_headers(${program} REUSE_FROM ${shared})
    else()
      target_precompile_headers(${program} PRIVATE ${plain_headers})
      set(shared ${program})
    endif()
  endforeach()
endfunction()
