# Copies the game folder and writes the table files of content/ scrambled into it.
# Files the game writes while it runs (saves, log, notes, settings) are kept when the
# folder is staged again, so a rebuild does not throw away a player's games.
file(MAKE_DIRECTORY ${TARGET})
file(GLOB_RECURSE files RELATIVE ${SOURCE}/game ${SOURCE}/game/*)
foreach(f IN LISTS files)
  get_filename_component(name ${f} NAME)
  string(TOLOWER "${name}" lower)
  if(EXISTS ${TARGET}/${f} AND lower MATCHES "^(saved[1-4]\\.sav|ini\\.dat)$")
    continue()
  endif()
  get_filename_component(dir ${f} DIRECTORY)
  file(COPY ${SOURCE}/game/${f} DESTINATION ${TARGET}/${dir})
endforeach()
# The project's licence and notice travel with the data they speak of.
file(COPY_FILE ${SOURCE}/LICENSE ${TARGET}/Licences/GPL-3.txt ONLY_IF_DIFFERENT)
file(COPY_FILE ${SOURCE}/NOTICE ${TARGET}/Licences/NOTICE.txt ONLY_IF_DIFFERENT)
file(GLOB tables ${SOURCE}/content/*.dat)
foreach(t IN LISTS tables)
  get_filename_component(name ${t} NAME)
  # DATA_TOOL_RUNNER: the emulator that runs a cross-built tool (Wine), or empty.
  execute_process(COMMAND ${DATA_TOOL_RUNNER} ${DATA_TOOL} scramble ${t} ${TARGET}/Quindles/data/${name}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scrambling ${name} failed")
  endif()
endforeach()
file(TOUCH ${TARGET}/.staged)
