cmake_minimum_required(VERSION 3.20)

# Checks that every folder of the system includes only headers of its own
# folder and of the folders below it. Run as
#   cmake -DSOURCE_DIR=<project root> -P check_layers.cmake
# A header of a folder above (or of a peer) is reported and the check fails.
#
# Layers, from the bottom up: platform; model; run; report;
# earth_pressure, weight and loads (peers: they meet only through run/);
# diagrams; calc and the other programs' folders.

set(platform_may_include platform)
set(model_may_include model platform)
set(run_may_include run model platform)
set(report_may_include report run model platform)
set(earth_pressure_may_include earth_pressure report run model platform)
set(weight_may_include weight report run model platform)
set(loads_may_include loads report run model platform)
set(diagrams_may_include diagrams loads weight earth_pressure report run model platform)
set(calc_may_include calc diagrams loads weight earth_pressure report run model platform)
# The other programs sit over model and report; the dimension drawing takes
# its point lists from run/'s allocation routine, the block-division drawing
# draws with the drawing kit of diagrams/.
set(drawing_programs_may_include drawing_programs model platform)
set(drawing_programs/dimension_may_include
    drawing_programs/dimension drawing_programs report run model platform)
set(trial_wedge_may_include trial_wedge report model platform)
set(check_list_may_include check_list report model platform)
set(drawing_programs/block_division_may_include
    drawing_programs/block_division drawing_programs diagrams report model platform)

set(folders platform model run report earth_pressure weight loads diagrams calc
    drawing_programs drawing_programs/dimension drawing_programs/block_division
    trial_wedge check_list)

set(violations "")
foreach(folder IN LISTS folders)
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      get_filename_component(header_folder "${header}" DIRECTORY)
      if(NOT header_folder IN_LIST ${folder}_may_include)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        list(APPEND violations "${shown}: ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " shown)
  message(FATAL_ERROR "Headers of a folder above or beside:\n  ${shown}")
endif()
