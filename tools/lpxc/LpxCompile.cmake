# lpx_compile(<name> <source.lpxt> [OUTPUT <file.LPX>] [EMBED <target> <id>])
# Compiles a resource description with lpxc at build time. The custom target <name> (part of
# "all") builds <file.LPX>, by default ${CMAKE_CURRENT_BINARY_DIR}/<name>.LPX, and the variable
# <name>_LPX holds its path in the caller's scope. With EMBED the file is also linked into
# <target> as module resource (1042, <id>), to be loaded with L_Lpx_Load_Res.
function(lpx_compile name source)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "OUTPUT" "EMBED")
  get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_OUTPUT)
    get_filename_component(output ${ARG_OUTPUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  else()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.LPX)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND lpxc -o ${output} ${source}
    DEPENDS lpxc ${source}
    COMMENT "Compiling ${source} into ${output}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output})
  if(ARG_EMBED)
    list(LENGTH ARG_EMBED n)
    if(NOT n EQUAL 2)
      message(FATAL_ERROR "lpx_compile: EMBED needs a target and a resource id")
    endif()
    list(GET ARG_EMBED 0 target)
    list(GET ARG_EMBED 1 id)
    pm_add_resources(${target} 1042 ${id} ${output})
    add_dependencies(${target} ${name})
  endif()
  set(${name}_LPX ${output} PARENT_SCOPE)
endfunction()
