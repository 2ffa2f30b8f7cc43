cmake_minimum_required(VERSION 3.25)
# Refuses an include against the layer order:
# core <- engine <- layout <- render <- input <- shell, with special,
# catalogue, stats and customize beside the shell; the composition root (app)
# over all of them but the shell, its Qt half in app/window; saved games
# (saved) over the engine, beside the shell; the tutor over the layout,
# without Qt; the core's Qt half (core/platform) over the core alone. Every
# source file falls under one rule, so a new folder needs its own. Run as a
# test:
# cmake -DSRC=<src> -P this.
set(rules
  "core|core/platform/|engine layout render input shell tutor special catalogue stats customize app saved"
  "core/platform||engine layout render input shell tutor special catalogue stats customize app saved"
  "engine||core/platform layout render input shell tutor special catalogue stats customize app saved"
  "layout||core/platform render input shell tutor special catalogue stats customize app saved"
  "render||input shell tutor special catalogue stats customize app saved"
  "input||shell tutor special catalogue stats customize app saved"
  "special||render input shell tutor catalogue stats customize app saved"
  "catalogue||core/platform render input shell tutor special stats customize app saved"
  "stats||core/platform render input shell tutor special catalogue customize app saved"
  "customize||shell tutor app saved"
  "app|app/window/|core/platform render input shell tutor"
  "app/window||shell tutor"
  "tutor||core/platform render input special catalogue stats customize app saved"
  "saved||core/platform layout render input shell tutor special catalogue stats customize app"
  "shell||")
# Only these folders may include Qt.
set(qt_folders core/platform render input app/window customize shell)
set(failures "")
set(checked "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 skip)
  list(GET parts 2 banned)
  string(REPLACE " " ";" banned "${banned}")
  file(GLOB_RECURSE files ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel ${SRC} ${file})
    if(skip AND rel MATCHES "^${skip}")
      continue()
    endif()
    list(APPEND checked ${rel})
    file(STRINGS ${file} includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      foreach(layer IN LISTS banned)
        if(line MATCHES "^#include \"${layer}/")
          string(APPEND failures "${rel}: ${line}\n")
        endif()
      endforeach()
      if(NOT folder IN_LIST qt_folders AND line MATCHES "^#include <Q")
        string(APPEND failures "${rel}: ${line} (no Qt in this layer)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
# Inside the engine, sub-folders in order, lowest first: a file includes its
# own folder and those before it. The leaf headers include no engine header
# themselves and are read from every sub-folder. A file listed with a folder
# may reach up into it, for the reason beside it; no other file may.
set(engine_order ports board rules game deal play)
set(engine_leaves board/card_metrics.h rules/rule_params.h rules/special_traits.h)
set(engine_over
  # The headless defaults: the table view turns the foundation cards itself,
  # the geometry puts every card at its pile's own position.
  "ports/table_view.cpp|board"
  "ports/pile_geometry_port.cpp|board"
  # The one Draw of its game is a move, made by the press that asks for it.
  "rules/pick_up.cpp|play"
  # The remixing redeal turns the first card onto the waste through the executor.
  "deal/redeal.cpp|play"
  # The start of a game deals and runs the first automatic moves.
  "game/game_start.cpp|deal"
  "game/game_start.cpp|play")
foreach(sub IN LISTS engine_order)
  list(FIND engine_order ${sub} own)
  file(GLOB files ${SRC}/engine/${sub}/*.h ${SRC}/engine/${sub}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel ${SRC}/engine ${file})
    file(STRINGS ${file} includes REGEX "^#include \"engine/")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^#include \"engine/([a-z_]+)/([a-z_0-9]+\\.h)\"")
        continue()
      endif()
      set(to ${CMAKE_MATCH_1})
      set(header ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
      list(FIND engine_order ${to} other)
      if(rel IN_LIST engine_leaves AND NOT header IN_LIST engine_leaves)
        string(APPEND failures "engine/${rel}: ${line} (a leaf header includes no engine header)\n")
      elseif(other GREATER own AND NOT header IN_LIST engine_leaves AND NOT "${rel}|${to}" IN_LIST engine_over)
        string(APPEND failures "engine/${rel}: ${line} (${to} is above ${sub})\n")
      elseif(other EQUAL -1)
        string(APPEND failures "engine/${rel}: ${line} (no engine folder ${to})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(rel IN LISTS sources)
  if(NOT rel IN_LIST checked AND rel MATCHES "/")
    string(APPEND failures "${rel}: no layer rule covers its folder\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes against the layer order:\n${failures}")
endif()
