# The program finds everything beside itself, so it is installed as one folder that may be moved, and linked from bin.
set(home lib/glowbox)

get_property(folders DIRECTORY PROPERTY SUBDIRECTORIES)
foreach(folder ${folders})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  list(APPEND libraries ${targets})
endforeach()
install(TARGETS glowbox ${libraries} DESTINATION ${home})
# Installing may rewrite a module, so its digest is made anew.
foreach(target ${libraries})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL MODULE_LIBRARY)
    install(CODE "set(MODULE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${home}/$<TARGET_FILE_NAME:${target}>\")
                  include(${PROJECT_SOURCE_DIR}/cmake/ModuleDigest.cmake)")
  endif()
endforeach()
install(DIRECTORY assets DESTINATION ${home}
        FILES_MATCHING REGEX "\\.(svg|css|yaml|puppets)$" REGEX "/(tunes|sounds)$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds DESTINATION ${home} FILES_MATCHING PATTERN *.ogg)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${home}/glowbox ${PROJECT_BINARY_DIR}/launcher/glowbox SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/glowbox DESTINATION bin)

install(FILES assets/shell/glowbox.desktop DESTINATION share/applications)
install(FILES assets/shell/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME glowbox.svg)
install(FILES CREDITS.md DESTINATION share/doc/glowbox)
