# Helpers shared by the directory CMakeLists files.

# lpx_glob_sources(VAR DIR...): every .cpp below the given directories, re-globbed on each build.
function(lpx_glob_sources var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND result ${found})
  endforeach()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# lpx_add_subdirectories(DIR): adds DIR itself when it has a CMakeLists.txt, else every direct
# subdirectory of DIR that has one (tools/lpxc, examples/pmdemo, ...).
function(lpx_add_subdirectories dir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${dir}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
