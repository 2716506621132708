# room(NAME FOLDER [USES public libraries] [HIDES private libraries])
#
# A static library of the sources below FOLDER, less the main.cpp of a host's program. A room sees only the libraries
# that it names, which is what keeps Qt and SDL out of platform, stage and app.
function(room name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ROOM "" "" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/host/.*/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_HIDES})
endfunction()
