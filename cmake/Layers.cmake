# Adds every folder that matches the pattern and has a CMakeLists.txt.
function(glowbox_add_folders pattern)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Lets a target and its users write #include "<folder>/...". Each folder gets an include root of its own,
# so a header can be reached only through a declared dependency.
function(glowbox_publish_headers target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# glowbox_layer(NAME [USES layer...] [PRIVATE library...]): the current folder as one shared library.
function(glowbox_layer name)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME glowbox_${name})
  glowbox_publish_headers(${name})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()

# glowbox_game(NAME): the current folder as the game module NAME.so. The target `games` builds them all.
add_custom_target(games)
function(glowbox_game name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .so)
  glowbox_publish_headers(${name})
  target_link_libraries(${name} PRIVATE core $<TARGET_NAME_IF_EXISTS:screens> $<TARGET_NAME_IF_EXISTS:levels>)
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
  # A level's method that happens to bear the name of one that its container calls would replace it unseen.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wsuggest-override>)
  # The name of the class that the module makes, for the shell to check.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/class_name.cpp
       CONTENT "extern \"C\" const char glowboxClassName[] = \"${name}\";\n")
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/class_name.cpp)
  add_custom_command(TARGET ${name} POST_BUILD VERBATIM
                     COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:${name}> -P ${PROJECT_SOURCE_DIR}/cmake/ModuleDigest.cmake)
  add_dependencies(games ${name})
endfunction()

# glowbox_tests(FOLDER library...): every source in tests/FOLDER as one test program.
function(glowbox_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${folder})
endfunction()
