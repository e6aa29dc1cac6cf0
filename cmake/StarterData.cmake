# Starter data: the hand-written .tsc files are copied and the generated art, meshes,
# sounds and fonts are written into build/game/ next to the executable.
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
add_custom_target(starter_data ALL DEPENDS ${STARTER_STAMP})
add_dependencies(saddlebrook starter_data)
