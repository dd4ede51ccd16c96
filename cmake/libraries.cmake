find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SYSTEM REQUIRED
  sdl2 epoxy fmt bullet openal sndfile freetype2 harfbuzz fribidi fontconfig imgui stb yaml-cpp libcrypto libzip zlib
  libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Everything that our code may include and link against.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_include_directories(libraries SYSTEM INTERFACE ${SYSTEM_INCLUDE_DIRS} /usr/include/recastnavigation)
target_link_libraries(libraries INTERFACE
  -Wl,--as-needed ${SYSTEM_LIBRARIES} bz2 Recast Detour DetourCrowd DetourTileCache ${Protobuf_LIBRARIES}
  Threads::Threads)
