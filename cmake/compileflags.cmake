# The flags the project's targets compile with, each set in one place as an
# INTERFACE target that a target links by its alias.
#
# Huebench::warnings: the warnings every target compiles with; a configure with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON makes them errors.
# Huebench::fp_model: the colour libraries' arithmetic model, which depends on
# every rounding step: no contraction into fused operations, no fast-math
# reassociation, trapping semantics kept.
#
# When the root folder is done, the configure fails if a target that compiles
# code does not link Huebench::warnings.

add_library(huebench_warnings INTERFACE)
target_compile_options(huebench_warnings INTERFACE -Wall -Wextra)
# GCC 12 takes some std::string concatenations it inlines at -O3 (the
# Release configuration) for overlapping copies (-Wrestrict inside
# char_traits.h), a known false alarm of that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(huebench_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
add_library(Huebench::warnings ALIAS huebench_warnings)

add_library(huebench_fp_model INTERFACE)
target_compile_options(huebench_fp_model INTERFACE -ffp-contract=off -fno-fast-math -ftrapping-math)
add_library(Huebench::fp_model ALIAS huebench_fp_model)

function(huebench_check_warnings_linked dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libs ${target} LINK_LIBRARIES)
      if(NOT libs MATCHES "Huebench::warnings")
        message(FATAL_ERROR "${target} (${dir}) does not link Huebench::warnings")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    huebench_check_warnings_linked(${subdir})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL huebench_check_warnings_linked ${PROJECT_SOURCE_DIR})
