# Seed corpora for the fuzz targets, from the shipped game: each data file as staged
# (scrambled where the game ships it so) and as authors write it in content/, the
# saved games and settings that ship, and the commands and answers of the walkthroughs.
file(REMOVE_RECURSE ${SEEDS})
set(data ${GAME}/Quindles/data)

function(seed target file)
  get_filename_component(name ${file} NAME)
  file(MAKE_DIRECTORY ${SEEDS}/${target})
  file(COPY_FILE ${file} ${SEEDS}/${target}/${name})
endfunction()

foreach(pair items:items.dat rooms:rooms.dat commands:commands.dat beforecom:beforecom.dat
             map_rooms:rooms.dat)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 target)
  list(GET pair 1 name)
  seed(${target} ${data}/${name})
  file(COPY_FILE ${SOURCE}/content/${name} ${SEEDS}/${target}/plain-${name})
endforeach()
seed(wordid ${data}/WordID.dat)
seed(verbs ${data}/verbs.dat)
seed(otherword ${data}/otherword.dat)
seed(initial ${data}/initial.dat)
seed(ini ${data}/ini.dat)
seed(tips ${data}/tips.dat)
foreach(target quicksave map_quicksave slot load notes)
  seed(${target} ${data}/initial.dat)
endforeach()
file(GLOB slots ${GAME}/Quindles/saved/*.sav)
foreach(s IN LISTS slots)
  seed(slot ${s})
  seed(load ${s})
endforeach()

# The typed lines: every command of the walkthroughs, each from one of the five
# positions in turn (the first byte); the transcript and the markup get the commands
# and the answers the walkthroughs expect.
file(MAKE_DIRECTORY ${SEEDS}/turn ${SEEDS}/transcript ${SEEDS}/markup)
set(n 0)
foreach(walkthrough win odd)
  file(STRINGS ${SOURCE}/tests/walkthrough/${walkthrough}.txt lines)
  set(history "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^> (.*)")
      # "A" (65) chooses position 0, "B" position 1, and so on.
      math(EXPR code "65 + ${n} % 5")
      string(ASCII ${code} byte)
      file(WRITE ${SEEDS}/turn/${walkthrough}-${n} "${byte}${CMAKE_MATCH_1}")
      math(EXPR n "${n} + 1")
      string(APPEND history "${CMAKE_MATCH_1}\n")
    elseif(NOT line MATCHES "^\\*")
      string(APPEND history "${line}\n")
      file(WRITE ${SEEDS}/markup/${walkthrough}-${n} "${line}")
    endif()
    string(LENGTH "${history}" length)
    if(length GREATER 1500)
      file(WRITE ${SEEDS}/transcript/${walkthrough}-${n} "${history}")
      set(history "")
    endif()
  endforeach()
endforeach()
file(WRITE ${SEEDS}/markup/marks "!pOkay, I take !ithe lamp i! and !ithe key.i!!p")
file(WRITE ${SEEDS}/notes/notes "\r\nfirst note\r\nsecond line\r\n")
# The dictionary's files in their formats (the fuzz targets write the rest of a small
# dictionary around them).
file(MAKE_DIRECTORY ${SEEDS}/dict_eng ${SEEDS}/dict_cze ${SEEDS}/dict_irreg
     ${SEEDS}/dict_irregverbs ${SEEDS}/lesson)
file(WRITE ${SEEDS}/dict_eng/h.dat "house\r\nn.\r\ndum\r\na building\r\nhouse.png\r\nhouse.am.wav|'haus\r\n-\r\nhoused\r\nadj.\r\nx\r\ny\r\n<none>\r\n|'hauzd\r\n-\r\n")
file(WRITE ${SEEDS}/dict_cze/d.dat "dum\r\nhouse\r\nhouse.am.wav|'haus\r\n-\r\n")
file(WRITE ${SEEDS}/dict_irreg/irreg.dat "mouse\r\n+mice\r\ngood,+better,+best\r\n")
file(WRITE ${SEEDS}/dict_irregverbs/irregverbs.dat "go\r\n+went\r\n+gone\r\n\"be\", \"+was\"\r\n")
file(WRITE ${SEEDS}/lesson/lesson.txt "My Quindles Vocab/inf:lesson\r\n2\r\nhouse\r\nn.\r\na building\r\ndum\r\nhouse.png\r\nhouse.am.wav|'haus\r\n---\r\ngo\r\nv.\r\nto move\r\njit\r\n<none>\r\n|g0u\r\n---\r\n")
file(TOUCH ${SEEDS}/.made)
