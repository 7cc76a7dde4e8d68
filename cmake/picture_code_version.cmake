# The painted pictures' disk cache is keyed by a hash of the code that paints them and of the compiler
# and flags that built it, so a build whose painting may differ never reads an older build's pictures.
# Included by the top CMakeLists; gives the app the header picture_code_version.h.
file(GLOB_RECURSE picture_code_files CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/engine/core/math.h
  ${CMAKE_SOURCE_DIR}/engine/render/raster*.cpp ${CMAKE_SOURCE_DIR}/engine/render/raster*.h
  ${CMAKE_SOURCE_DIR}/engine/render/render_types.h
  ${CMAKE_SOURCE_DIR}/ui/art/*.cpp ${CMAKE_SOURCE_DIR}/ui/art/*.h
  ${CMAKE_SOURCE_DIR}/ui/*/*_art.cpp ${CMAKE_SOURCE_DIR}/ui/*/*_art.h
  ${CMAKE_SOURCE_DIR}/game/scenery_*.cpp ${CMAKE_SOURCE_DIR}/game/scenery_*.h
  ${CMAKE_SOURCE_DIR}/character/*_art.cpp ${CMAKE_SOURCE_DIR}/character/*_art.h
  ${CMAKE_SOURCE_DIR}/level_elements/*_art.cpp ${CMAKE_SOURCE_DIR}/level_elements/*_art.h)
set(picture_code_header ${CMAKE_BINARY_DIR}/generated/picture_code_version.h)
string(TOUPPER "${CMAKE_BUILD_TYPE}" picture_build_type)
add_custom_command(OUTPUT ${picture_code_header}
  COMMAND ${CMAKE_COMMAND} -DOUT=${picture_code_header}
    "-DBUILD=${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_BUILD_TYPE} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${picture_build_type}}"
    -P ${CMAKE_SOURCE_DIR}/cmake/hash_files.cmake ${picture_code_files}
  DEPENDS ${picture_code_files} ${CMAKE_SOURCE_DIR}/cmake/hash_files.cmake
  COMMENT "Hashing the picture painting code")
target_sources(handhold_app PRIVATE ${picture_code_header})
target_include_directories(handhold_app PRIVATE ${CMAKE_BINARY_DIR}/generated)
