# The game as players get it holds no developer tool: configures the "play"
# preset (no build) in a scratch folder and reads what it would compile.
# Run as: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P play_build_check.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --preset play -S "${SOURCE_DIR}" -B "${WORK_DIR}"
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the play preset does not configure:\n${out}\n${err}")
endif()
file(READ "${WORK_DIR}/compile_commands.json" commands)
file(REMOVE_RECURSE "${WORK_DIR}")
# Not an empty list: the game itself is there.
if(NOT commands MATCHES "game/scenes/main_scene\\.cpp" OR NOT commands MATCHES "app/")
  message(FATAL_ERROR "the play preset's compile commands do not list the game")
endif()
if(commands MATCHES "LB_DEVELOPER")
  message(FATAL_ERROR "the play preset compiles with LB_DEVELOPER")
endif()
if(commands MATCHES "/game/dev/" OR commands MATCHES "developer_binding\\.cpp")
  message(FATAL_ERROR "the play preset compiles developer files")
endif()
