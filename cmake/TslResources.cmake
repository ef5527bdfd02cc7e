# tsl_embed_resources(<target> FUNCTION <name> RESOURCES <type> <id> <file> ...)
#
# Builds files into <target> as the program's resources: a generated source
# holds their bytes in a table of TslResource (projectfile/ResourceTable.h)
# and defines `void <name>()`, which installs that table for
# LoadResourceBlock. Each resource is a type name (letters, digits and "_"),
# a numeric id and a file relative to the calling folder. The files are read
# when CMake configures; changing one configures again. See docs/resources.md.
function(tsl_embed_resources target)
  cmake_parse_arguments(ARG "" "FUNCTION" "RESOURCES" ${ARGN})
  if(NOT ARG_FUNCTION MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "tsl_embed_resources: FUNCTION must name a C++ function")
  endif()
  list(LENGTH ARG_RESOURCES count)
  math(EXPR rest "${count} % 3")
  if(count EQUAL 0 OR NOT rest EQUAL 0)
    message(FATAL_ERROR "tsl_embed_resources: RESOURCES takes triples of type, id and file")
  endif()
  math(EXPR last "${count} / 3 - 1")
  set(arrays "")
  set(entries "")
  set(seen "")
  foreach(index RANGE ${last})
    math(EXPR at "${index} * 3")
    list(GET ARG_RESOURCES ${at} type)
    math(EXPR at "${at} + 1")
    list(GET ARG_RESOURCES ${at} id)
    math(EXPR at "${at} + 1")
    list(GET ARG_RESOURCES ${at} file)
    if(NOT type MATCHES "^[A-Za-z0-9_]+$")
      message(FATAL_ERROR "tsl_embed_resources: bad resource type '${type}'")
    endif()
    if(NOT id MATCHES "^[0-9]+$")
      message(FATAL_ERROR "tsl_embed_resources: bad resource id '${id}' for ${file}")
    endif()
    if("${type}/${id}" IN_LIST seen)
      message(FATAL_ERROR "tsl_embed_resources: ${type} ${id} is listed twice")
    endif()
    list(APPEND seen "${type}/${id}")
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "tsl_embed_resources: ${path} does not exist")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(READ "${path}" hex HEX)
    if(hex STREQUAL "")
      string(APPEND entries "    { ${id}, \"${type}\", nullptr, 0 },\n")
    else()
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
      string(APPEND arrays "const std::uint8_t kResource${index}[] = { ${bytes} };\n")
      string(APPEND entries "    { ${id}, \"${type}\", kResource${index}, sizeof kResource${index} },\n")
    endif()
  endforeach()
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.cpp")
  file(CONFIGURE OUTPUT "${output}" CONTENT [=[
// Made by tsl_embed_resources (cmake/TslResources.cmake); edit the list in
// CMakeLists.txt instead.
#include "projectfile/ResourceTable.h"

namespace {

@arrays@
const TslResource kResources[] = {
@entries@};

}

void @ARG_FUNCTION@()
{
    InstallResourceTable(kResources);
}
]=] @ONLY)
  target_sources(${target} PRIVATE "${output}")
endfunction()
