set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${RATTLETRAP_WERROR})
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# SDL asks for this, and a precompiled header serves only the targets that agree on it.
add_compile_definitions(_REENTRANT)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlapping copies and uninitialised reads inside std::string and std::optional where there are none.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
  # This one takes a source file for a header when its folder is compiled as one.
  add_compile_options(-Wno-subobject-linkage)
endif()

# What ccache needs in order to work with a precompiled header, and to share its results between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                  CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(LLD ld.lld)
if(LLD)
  add_link_options(-fuse-ld=lld)
endif()
