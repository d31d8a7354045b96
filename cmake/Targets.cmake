# One precompiled header, of system headers only, serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC PkgConfig::General Threads::Threads)
target_precompile_headers(common PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source below the given folders of src/.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS REPLACE ".+" "src/\\0/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC common ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A program whose Main.cpp is in FOLDER. Outside src/, the rest of the folder becomes the library <name>-code.
function(add_program name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    if(NOT sources MATCHES "/Main\\.cpp")
        return()
    endif()
    add_executable(${name} ${ARG_FOLDER}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM common)

    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(sources AND NOT ARG_FOLDER MATCHES "^src/")
        add_library(${name}-code STATIC ${sources})
        cmake_path(GET ARG_FOLDER PARENT_PATH parent)
        target_include_directories(${name}-code PUBLIC ${PROJECT_SOURCE_DIR}/${parent})
        target_link_libraries(${name}-code PUBLIC ${ARG_USES})
        target_precompile_headers(${name}-code REUSE_FROM common)
        target_link_libraries(${name} PRIVATE ${name}-code)
    endif()
endfunction()
