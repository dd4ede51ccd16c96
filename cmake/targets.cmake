set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_DIR} ${CMAKE_BINARY_DIR}/generated)

# Builds everything that the game loads into ASSETS_DIR. Each packer adds its own step to it.
add_custom_target(content ALL)

add_precompiled_header(precompiled)

function(use_project_settings target)
  target_link_libraries(${target} PRIVATE libraries)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# One object library for each folder below the current one; their objects are listed in `objects_variable`.
# Objects, unlike archives, keep self-registering components in the link.
function(add_folder_libraries prefix objects_variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(FILTER sources INCLUDE REGEX "/")
  set(objects "")
  foreach(source ${sources})
    string(REGEX REPLACE "/.*" "" folder ${source})
    set(library ${prefix}_${folder})
    if(NOT TARGET ${library})
      add_library(${library} OBJECT)
      use_project_settings(${library})
      if(TARGET schemas)
        add_dependencies(${library} schemas)
      endif()
      list(APPEND objects $<TARGET_OBJECTS:${library}>)
    endif()
    target_sources(${library} PRIVATE ${source})
  endforeach()
  set(${objects_variable} ${objects} CACHE INTERNAL "")
endfunction()

function(add_program name)
  add_executable(${name} ${ARGN})
  use_project_settings(${name})
  if(TARGET schemas)
    add_dependencies(${name} schemas)
  endif()
endfunction()

# add_content_step(NAME COMMAND ... DEPENDS ...) runs a packer whenever one of its inputs changes, appears or goes.
function(add_content_step name)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "" "COMMAND;DEPENDS")
  set(stamp ${CMAKE_BINARY_DIR}/stamps/${name})
  file(CONFIGURE OUTPUT ${stamp}.inputs CONTENT "${step_DEPENDS}")
  add_custom_command(OUTPUT ${stamp} COMMAND ${step_COMMAND} COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${step_DEPENDS} ${stamp}.inputs COMMENT "Content: ${name}" VERBATIM)
  add_custom_target(content_${name} DEPENDS ${stamp})
  add_dependencies(content content_${name})
  set_property(GLOBAL APPEND PROPERTY CONTENT_STAMPS ${stamp})
endfunction()
