# Starter data: the hand-written .tsc files are copied and the generated art, sounds
# and fonts are written into build/game/ next to the executable. Nothing is written
# into the source tree. The rules name the files they make, so a file deleted from
# build/game/ is made again by the next build.
set(STARTER_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

# The hand-written texts, one copy rule each.
set(STARTER_DANE_SRC ${STARTER_ROOT}/data/dane)
file(GLOB_RECURSE STARTER_DANE_FILES CONFIGURE_DEPENDS ${STARTER_DANE_SRC}/*)
set(STARTER_DANE_COPIES)
foreach(src ${STARTER_DANE_FILES})
  file(RELATIVE_PATH rel ${STARTER_DANE_SRC} ${src})
  set(dst ${GAME_DIR}/dane/${rel})
  add_custom_command(
    OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst}
    DEPENDS ${src}
    COMMENT "Copying dane/${rel}")
  list(APPEND STARTER_DANE_COPIES ${dst})
endforeach()

# Pictures, sounds and fonts from the generator, from tools/manifest.tsv plus one
# manifest per area in tools/manifest.d/. Each manifest line names a file the generator
# writes (the first tab-separated column); a changed manifest configures again, so the
# list of files follows it.
file(GLOB STARTER_MORE_MANIFESTS CONFIGURE_DEPENDS ${STARTER_ROOT}/tools/manifest.d/*.tsv)
list(SORT STARTER_MORE_MANIFESTS)
set(STARTER_MANIFEST ${STARTER_ROOT}/tools/manifest.tsv ${STARTER_MORE_MANIFESTS})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STARTER_MANIFEST})
set(STARTER_MANIFEST_ARGS)
set(STARTER_GENERATED)
foreach(m ${STARTER_MANIFEST})
  list(APPEND STARTER_MANIFEST_ARGS --manifest ${m})
  file(READ ${m} text)
  # A ";" of a label would split the list; only the first column is kept.
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^#\t\r ][^\t]*)\t")
      list(APPEND STARTER_GENERATED ${GAME_DIR}/${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
add_custom_command(
  OUTPUT ${STARTER_GENERATED}
  COMMAND datagen ${STARTER_MANIFEST_ARGS} --out ${GAME_DIR}
  # The city map labels the places and farms of these two files.
  DEPENDS datagen ${STARTER_MANIFEST} ${STARTER_DANE_SRC}/lang/eng/odwiedziny.tsc
          ${STARTER_DANE_SRC}/farmy.tsc
  COMMENT "Generating the starter pictures, sounds and fonts")

# Pony meshes from the B3D writer. Their names live in its code, so it runs with every
# build and writes only the meshes that are missing or differ.
add_custom_target(starter_meshes
  COMMAND b3dgen ${GAME_DIR}/gfx/3d
  COMMENT "Checking the starter meshes")

add_custom_target(starter_data ALL DEPENDS ${STARTER_DANE_COPIES} ${STARTER_GENERATED})
add_dependencies(starter_data starter_meshes)
if(TARGET saddlebrook)
  add_dependencies(saddlebrook starter_data)
endif()

# The data checks among the tests read build/game, so the data comes first. The test
# targets are made later in tests/, hence the deferred call.
function(starter_data_before_tests)
  foreach(t unit_tests gl_tests)
    if(TARGET ${t})
      add_dependencies(${t} starter_data)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL starter_data_before_tests)
