find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What only the engine may include.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image egl glesv2 ode openal libcurl freetype2 fontconfig libwebp libwebpdemux libwebpmux)

# What any layer may include.
pkg_check_modules(General REQUIRED IMPORTED_TARGET fmt glm nlohmann_json pugixml libmd sndfile)
