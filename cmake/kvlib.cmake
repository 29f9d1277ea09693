# moc runs only on targets that link Qt; the core stays free of it.
function(kv_qt_automoc target)
  foreach(_lib ${ARGN})
    if(_lib MATCHES "^Qt6::")
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      return()
    endif()
  endforeach()
endfunction()

# One static library per folder; every .cpp in the folder belongs to it.
function(kv_library target)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    # A folder that has no code yet still gives a target its dependants can link.
    set(_src ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${_src} "")
  endif()
  add_library(${target} STATIC ${_src})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARGN})
  kv_qt_automoc(${target} ${ARGN})
endfunction()

# One test executable per folder of tests/; links only what it tests.
function(kv_test_exe target)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  target_link_libraries(${target} PRIVATE kvtestmain ${ARGN} GTest::gtest GTest::gmock)
  kv_qt_automoc(${target} ${ARGN})
  target_compile_definitions(${target} PRIVATE
    KV_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    KV_RESOURCES="${PROJECT_SOURCE_DIR}/resources"
    KV_TEXTS="${KV_TEXTS_DIR}")
  # The account and report texts the build writes from resources/.
  add_dependencies(${target} kvtexts)
  include(GoogleTest)
  # The names without the parameter's bytes, which differ from build to build: ctest -R and
  # re-runs of failed tests find the same test again.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The linker's map beside the program, named like it with ".MAP": the fault-report browser
# names the addresses of the program's fault file from it.
function(kv_link_map target)
  target_link_options(${target} PRIVATE "LINKER:-Map=$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.MAP")
endfunction()
