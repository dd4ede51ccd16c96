set(BRIGHTVALE_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)

# Game rules compare and truncate floats, so every machine must round them the same way.
add_compile_options(-ffp-contract=off -gline-tables-only -fno-omit-frame-pointer)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_options(-Wno-deprecated-declarations)  # The standard library trips it itself, in std::stable_sort.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

option(BRIGHTVALE_FUZZ "Build the fuzz targets of tools/fuzz, and instrument every object for them" OFF)
if(BRIGHTVALE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(BRIGHTVALE_SANITIZERS)
  add_compile_options(-O0 -fsanitize=${BRIGHTVALE_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${BRIGHTVALE_SANITIZERS})
else()
  add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
  # CMake would also name the header's source, by an absolute path that ccache does not rewrite.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# A precompiled header would record the date of every header it read, and be refused once one differs, even when a
# system update puts a header's date back, so that ninja sees nothing to rebuild. Without the dates only a changed
# size refuses it, and ./play and ./check then build it afresh.
list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)

# Only library headers are precompiled, so that editing one of ours never rebuilds everything.
function(add_precompiled_header name)
  set(headers
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${headers})

  # A precompiled header holds absolute paths. It stays out of the cache, and is known there by what goes into it, so
  # that checkouts in different folders share their objects.
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${SYSTEM_fmt_VERSION} ${headers}")
endfunction()
