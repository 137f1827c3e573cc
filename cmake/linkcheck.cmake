# huebench_forbid_link(target library): when the root folder is done, the
# configure fails if `target` links `library`, directly or through any target
# it links (its own link libraries and each one's interface, generator
# expressions such as $<LINK_ONLY:...> read through). A linker that drops
# unused libraries would hide such a dependency from the built program, so
# the check reads the build's own description instead.

function(_huebench_collect_links target out)
  set(seen ${${out}})
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    set(libs)
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND libs ${own})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND libs ${interface})
    endif()
    foreach(lib IN LISTS libs)
      # $<LINK_ONLY:Qt6::DBus>, $<BUILD_INTERFACE:Huebench::warnings>: the name inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" lib "${lib}")
      list(APPEND queue ${lib})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(huebench_check_forbidden_link target library)
  set(reached)
  _huebench_collect_links(${target} reached)
  if(library IN_LIST reached)
    message(FATAL_ERROR "${target} links ${library}, which it must not")
  endif()
endfunction()

function(huebench_forbid_link target library)
  # A deferred call reads its arguments when it runs: EVAL puts the values in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                            CALL huebench_check_forbidden_link [[${target}]] [[${library}]])")
endfunction()
