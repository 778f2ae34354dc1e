# Where a library's headers can be seen from. Every library includes its headers by their folder
# ("system/files.h", "desktop/picture.h"), and lets the code that links it see its own folders
# and, through what it links, those of the layers below it: nothing else. Its include root, in
# the build tree, holds a link to each folder it owns, and no other, so that the engine and the
# command line cannot so much as name a header of the windows' layer.
function(filesplit_own_folders target)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
