cmake_minimum_required(VERSION 3.25)
# Refuses an include against the layer order:
# core <- engine <- layout <- render <- input <- shell, with special,
# catalogue, stats and customize beside the shell; the composition root (app)
# over all of them but the shell, its Qt half in app/window; saved games
# (saved) over the engine, beside the shell; the tutor (shell/tutor, or tutor
# beside the other plain layers) over the layout, without Qt; the core's Qt
# half (core/platform) over the core alone. Every source file falls under one
# rule, so a new folder needs its own. Run as a test:
# cmake -DSRC=<src> -P this.
set(rules
  "core|core/platform/|engine layout render input shell special catalogue stats customize app saved"
  "core/platform||engine layout render input shell special catalogue stats customize app saved"
  "engine||core/platform layout render input shell special catalogue stats customize app saved"
  "layout||core/platform render input shell special catalogue stats customize app saved"
  "render||input shell special catalogue stats customize app saved"
  "input||shell special catalogue stats customize app saved"
  "special||render input shell catalogue stats customize app saved"
  "catalogue||core/platform render input shell special stats customize app saved"
  "stats||core/platform render input shell special catalogue customize app saved"
  "customize||shell app saved"
  "app|app/window/|core/platform render input shell"
  "app/window||shell"
  "shell/tutor||core/platform render input special catalogue stats customize app saved"
  "tutor||core/platform render input shell special catalogue stats customize app saved"
  "saved||core/platform layout render input shell special catalogue stats customize app"
  "shell|shell/tutor/|")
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
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(rel IN LISTS sources)
  if(NOT rel IN_LIST checked AND rel MATCHES "/")
    string(APPEND failures "${rel}: no layer rule covers its folder\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes against the layer order:\n${failures}")
endif()
