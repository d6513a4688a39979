# The dictionary's pictures (Dictionary/PicBank) and recordings (Dictionary/SndBank),
# made from Debian's packages by tools/dictgen/media.py. It runs again only when one of
# its inputs changes, and then records only the words it has no recording of yet.
# Included before tools/dictgen: the dictionary names the pictures this step makes.

# Debian's own Python, which has Pillow (python3-pil) for the pictures.
find_program(MARROWICK_MEDIA_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT MARROWICK_MEDIA_PYTHON)
  find_program(MARROWICK_MEDIA_PYTHON python3 REQUIRED)
endif()

set(MARROWICK_DICT_MEDIA_STAMP ${CMAKE_BINARY_DIR}/dictmedia/media.stamp)
set(media_sources)
foreach(f media.py sndbank.py picbank.py common.py core.py search.py data/english-frequency.txt)
  list(APPEND media_sources ${CMAKE_SOURCE_DIR}/tools/dictgen/${f})
endforeach()
# The words to record are mapped to their headwords by the game's own English search
# (marrowick-dict): its rules are an input, the program only has to be built first.
list(APPEND media_sources ${CMAKE_SOURCE_DIR}/src/dictionary/lookup.cpp)
set(media_inputs
    ${CMAKE_SOURCE_DIR}/game/Quindles/data/WordID.dat
    ${CMAKE_SOURCE_DIR}/content/rooms.dat ${CMAKE_SOURCE_DIR}/content/items.dat)
file(GLOB media_supplement CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/dictionary/*)
# Debian's data, where it is installed: the word lists, the emoji and their names.
file(GLOB media_system_inputs
     /usr/share/dictd/freedict-eng-ces.index /usr/share/wordnet/index.noun
     /usr/share/wordnet/data.noun /usr/share/unicode/cldr/common/annotations/en.xml
     /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)

add_custom_command(
  OUTPUT ${MARROWICK_DICT_MEDIA_STAMP}
  COMMAND ${MARROWICK_MEDIA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/dictgen/media.py
          --source ${CMAKE_SOURCE_DIR} --dictionary ${MARROWICK_GAME_DIR}/Dictionary
          --work ${CMAKE_BINARY_DIR}/dictmedia --jobs 2 --stamp ${MARROWICK_DICT_MEDIA_STAMP}
          --dict-program $<TARGET_FILE:marrowick-dict>
  DEPENDS ${media_sources} ${media_inputs} ${media_supplement} ${media_system_inputs}
  COMMENT "Making the dictionary's pictures and recordings (Dictionary/PicBank, SndBank)"
  USES_TERMINAL
  VERBATIM)
add_custom_target(dictmedia ALL DEPENDS ${MARROWICK_DICT_MEDIA_STAMP})
add_dependencies(dictmedia marrowick-dict)
