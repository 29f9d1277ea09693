# moc runs only on targets that link Qt; the core stays free of it.
function(kv_qt_automoc target)
  foreach(_lib ${ARGN})
    if(_lib MATCHES "^Qt6::")
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      return()
    endif()
  endforeach()
endfunction()

# The targets whose sources share a precompiled header; kv_precompile_headers gives it to them
# once every target is known.
function(kv_pch target)
  set_property(GLOBAL APPEND PROPERTY KV_PCH_TARGETS ${target})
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
  kv_pch(${target})
endfunction()

# Test sources of the current folder compiled alone, outside the batches of the unity build:
# their file-local helpers share a name with another source's.
function(kv_unity_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The tests' own code under the sanitizers compiles at -O0, in less than half the time of -O1
# there; the libraries they test keep the sanitizer build's optimisation, and the checks are the
# same at every level.
if(KV_FUZZ)
  set(KV_TEST_OPT -O0)
else()
  set(KV_TEST_OPT -O1)
endif()

# One test executable per folder of tests/; links only what it tests. Its sources are compiled
# in batches of eight (unity build) but for those kv_unity_alone names.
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
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # The tests' own code needs no more than -O1, which compiles in half the time of -O2; what
  # they test is built as the program is.
  target_compile_options(${target} PRIVATE ${KV_TEST_OPT})
  # A source of a batch is an included file to the compiler, which would take its fixtures in
  # anonymous namespaces for a header's.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  kv_pch(${target})
  # The account and report texts the build writes from resources/.
  add_dependencies(${target} kvtexts)
  include(GoogleTest)
  # The names without the parameter's bytes, which differ from build to build: ctest -R and
  # re-runs of failed tests find the same test again.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The linker's map beside the program, named like it with ".MAP": the fault-report browser
# names the addresses of the program's fault file from it. The browser reads GNU ld's layout,
# so these programs keep that linker.
function(kv_link_map target)
  target_link_options(${target} PRIVATE -fuse-ld=bfd
    "LINKER:-Map=$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.MAP")
endfunction()

# True in ${out} when target links a library matching pattern, directly or through the
# libraries it links.
function(kv_links target pattern out)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  foreach(_lib ${_libs})
    if(_lib MATCHES "${pattern}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${_lib})
      get_target_property(_type ${_lib} TYPE)
      if(NOT _type STREQUAL "INTERFACE_LIBRARY" AND NOT _lib MATCHES "::")
        kv_links(${_lib} "${pattern}" _qt)
        if(_qt)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The standard, Qt and GoogleTest headers most sources include, precompiled once for each set of
# compile flags (library or program, with or without Qt, with or without GoogleTest) and reused
# by every target of that set. The sanitizer build has neither Qt nor the Qt kinds.
set(KV_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
    <utility> <vector>)
set(KV_PCH_QT <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGridLayout>
    <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPointer> <QPushButton>
    <QRadioButton> <QString> <QTimer> <QVBoxLayout> <QWidget>)
set(KV_PCH_GTEST <gtest/gtest.h>)

function(kv_precompile_headers)
  get_property(_targets GLOBAL PROPERTY KV_PCH_TARGETS)
  set(_kinds core gtest)
  if(NOT KV_FUZZ)
    list(APPEND _kinds qt qtgtest)
  endif()
  set(_src ${CMAKE_BINARY_DIR}/kvpch.cpp)
  file(WRITE ${_src} "")
  # The owners: a library of each kind, and an object library compiled like a program for the
  # tests (the compiler's default, position independent executable).
  foreach(_kind ${_kinds})
    add_library(kvpch_${_kind} OBJECT ${_src})
    set(_h ${KV_PCH_STD})
    if(_kind MATCHES "qt")
      target_link_libraries(kvpch_${_kind} PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Network)
      list(APPEND _h ${KV_PCH_QT})
    endif()
    if(_kind MATCHES "gtest")
      target_link_libraries(kvpch_${_kind} PRIVATE GTest::gtest)
      set_target_properties(kvpch_${_kind} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      # As the test executables compile.
      target_compile_options(kvpch_${_kind} PRIVATE -fPIE ${KV_TEST_OPT})
      list(APPEND _h ${KV_PCH_GTEST})
    endif()
    target_precompile_headers(kvpch_${_kind} PRIVATE ${_h})
  endforeach()
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    kv_links(${_t} "^Qt6::" _qt)
    if(_qt)
      # The Qt header was made with Qt PrintSupport's macro, which GCC wants defined where it
      # is used; the few Qt targets without printing compile without it.
      kv_links(${_t} "^Qt6::PrintSupport$" _print)
      if(NOT _print)
        continue()
      endif()
    endif()
    set(_kind "")
    if(_qt)
      set(_kind qt)
    endif()
    if(_type STREQUAL "EXECUTABLE")
      set(_kind ${_kind}gtest)
    elseif(NOT _qt)
      set(_kind core)
    endif()
    target_precompile_headers(${_t} REUSE_FROM kvpch_${_kind})
  endforeach()
endfunction()

# The rooms of a folder's library: the .cpp files of the named sub-folders join the library
# kv_library made of the folder's own; a room is a folder, not a target. Where the folder keeps
# no source of its own at the top, the rooms replace kv_library's empty stand-in.
function(kv_rooms target)
  get_target_property(_src ${target} SOURCES)
  list(FILTER _src EXCLUDE REGEX "/${target}_empty\\.cpp$")
  foreach(_room ${ARGN})
    file(GLOB _room_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_room}/*.cpp)
    if(NOT _room_src)
      message(FATAL_ERROR "kv_rooms: ${_room}/ of ${target} holds no .cpp")
    endif()
    list(APPEND _src ${_room_src})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${_src})
endfunction()
