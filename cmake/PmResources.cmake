# pm_add_resources(TARGET TYPE ID FILE [TYPE ID FILE ...])
# Links each FILE into TARGET as module resource (TYPE, ID) of module 0, registered before main.
# FILE may be produced at build time (for example a .LPX compiled by lpxc): the bytes are
# embedded by a build step that reruns when FILE changes.
set(PM_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/PmEmbed.cmake)
function(pm_add_resources target)
  set(args ${ARGN})
  list(LENGTH args n)
  math(EXPR rem "${n} % 3")
  if(n EQUAL 0 OR NOT rem EQUAL 0)
    message(FATAL_ERROR "pm_add_resources: expected TYPE ID FILE triples")
  endif()
  set(i 0)
  while(i LESS n)
    list(GET args ${i} type)
    math(EXPR j "${i} + 1")
    list(GET args ${j} id)
    math(EXPR j "${i} + 2")
    list(GET args ${j} file)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/pmres_${target}_${type}_${id}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DTYPE=${type} -DID=${id}
              -P ${PM_EMBED_SCRIPT}
      DEPENDS ${file} ${PM_EMBED_SCRIPT}
      COMMENT "Embedding ${file} as resource ${type}/${id} of ${target}")
    target_sources(${target} PRIVATE ${out})
    math(EXPR i "${i} + 3")
  endwhile()
  target_link_libraries(${target} PRIVATE pm)
endfunction()
