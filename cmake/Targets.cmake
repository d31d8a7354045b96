set(CommonHeaders
    <algorithm> <any> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <numbers> <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <utility> <variant>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Owns the precompiled header that the other targets share.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE PkgConfig::Common)
target_precompile_headers(precompiled PRIVATE ${CommonHeaders})

function(glob_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Most of the compiler's time goes into the templates that the sources of a folder have in common, so it gets them as one
# translation unit. The price is that they cannot give the same name to two file-local things.
function(join_folders target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${RATTLETRAP_JOIN_FOLDERS} UNITY_BUILD_MODE GROUP)
  foreach(source ${ARGN})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# A layer is a library of every source in its folders but main.cpp. It sees only the layers that it USES.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "TYPE" "FOLDERS;USES" ${ARGN})
  glob_sources(sources ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main.cpp$")
  add_library(${name} ${LAYER_TYPE} ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  join_folders(${name} ${sources})
endfunction()

# A program of every source in its FOLDERS, or of only the main.cpp of the layer's folder MAIN. PRECOMPILE names heavy
# headers that most of its sources include.
function(add_program name)
  cmake_parse_arguments(PROGRAM "" "MAIN" "FOLDERS;USES;PRECOMPILE" ${ARGN})
  if(PROGRAM_MAIN)
    set(sources ${PROGRAM_MAIN}/main.cpp)
  else()
    glob_sources(sources ${PROGRAM_FOLDERS})
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
  if(PROGRAM_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${CommonHeaders} ${PROGRAM_PRECOMPILE})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()
