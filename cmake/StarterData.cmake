# Starter data: the hand-written .tsc files are copied and the generated art, sounds
# and fonts are written into build/game/ next to the executable. Nothing is written
# into the source tree.
set(STARTER_DANE_SRC ${CMAKE_SOURCE_DIR}/data/dane)
file(GLOB_RECURSE STARTER_DANE_FILES CONFIGURE_DEPENDS ${STARTER_DANE_SRC}/*)
set(STARTER_STAMP ${GAME_DIR}/.starter-data.stamp)
add_custom_command(
  OUTPUT ${STARTER_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/dane ${GAME_DIR}/gfx ${GAME_DIR}/sfx
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${STARTER_DANE_SRC} ${GAME_DIR}/dane
  COMMAND ${CMAKE_COMMAND} -E touch ${STARTER_STAMP}
  DEPENDS ${STARTER_DANE_FILES}
  COMMENT "Copying the starter data")

# Pictures, sounds and fonts from the generator; re-run when the manifest or the
# generator changes.
# tools/manifest.tsv plus one manifest per area in tools/manifest.d/.
file(GLOB STARTER_MORE_MANIFESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/manifest.d/*.tsv)
list(SORT STARTER_MORE_MANIFESTS)
set(STARTER_MANIFEST ${CMAKE_SOURCE_DIR}/tools/manifest.tsv ${STARTER_MORE_MANIFESTS})
set(STARTER_MANIFEST_ARGS)
foreach(m ${STARTER_MANIFEST})
  list(APPEND STARTER_MANIFEST_ARGS --manifest ${m})
endforeach()
set(STARTER_GENERATED_STAMP ${GAME_DIR}/.generated-data.stamp)
add_custom_command(
  OUTPUT ${STARTER_GENERATED_STAMP}
  COMMAND datagen ${STARTER_MANIFEST_ARGS} --out ${GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${STARTER_GENERATED_STAMP}
  DEPENDS datagen ${STARTER_MANIFEST}
  COMMENT "Generating the starter pictures, sounds and fonts")

# Pony meshes from the B3D writer.
set(STARTER_MESHES_STAMP ${GAME_DIR}/.meshes.stamp)
add_custom_command(
  OUTPUT ${STARTER_MESHES_STAMP}
  COMMAND b3dgen ${GAME_DIR}/gfx/3d
  COMMAND ${CMAKE_COMMAND} -E touch ${STARTER_MESHES_STAMP}
  DEPENDS b3dgen
  COMMENT "Generating the starter meshes")

add_custom_target(starter_data ALL
  DEPENDS ${STARTER_STAMP} ${STARTER_GENERATED_STAMP} ${STARTER_MESHES_STAMP})
add_dependencies(saddlebrook starter_data)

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
