# Target helpers shared by every folder.
#
# Engine libraries (core, TslModel, materials, projectfile and the platform
# interfaces) must stay free of Qt. tsl_engine_library() records them and
# tsl_check_engine_targets() walks their link graph at the end of configuration,
# so a Qt dependency, direct or through another library, stops the build.

set_property(GLOBAL PROPERTY TSL_ENGINE_TARGETS "")

function(tsl_engine_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY TSL_ENGINE_TARGETS ${name})
endfunction()

function(tsl_gui_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# tsl_add_test_executable(<name> SOURCES ... LIBS ... [GUI])
# GUI tests share one main that makes the QApplication and run offscreen.
function(tsl_add_test_executable name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tsl_gui_test_main GTest::gtest Qt6::Widgets Qt6::Test)
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

function(_tsl_collect_links target out_var)
  set(seen ${${out_var}})
  if(NOT TARGET ${target})
    set(${out_var} ${seen} PARENT_SCOPE)
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_target_property(type ${target} TYPE)
  set(libs "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libs ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND libs ${iface})
  endif()
  foreach(lib IN LISTS libs)
    if(NOT lib IN_LIST seen)
      list(APPEND seen ${lib})
      _tsl_collect_links(${lib} seen)
    endif()
  endforeach()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(tsl_check_engine_targets)
  get_property(engine GLOBAL PROPERTY TSL_ENGINE_TARGETS)
  foreach(target IN LISTS engine)
    set(links "")
    _tsl_collect_links(${target} links)
    foreach(lib IN LISTS links)
      if(lib MATCHES "^Qt[0-9]*::|Qt[0-9]*(Core|Gui|Widgets)")
        message(FATAL_ERROR "Engine library ${target} depends on ${lib}; the engine must not use Qt. "
                            "Put the dependency behind an interface in platform/.")
      endif()
    endforeach()
  endforeach()
endfunction()
