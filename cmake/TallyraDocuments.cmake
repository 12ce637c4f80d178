# tallyra_document_table(<name> <ui-folder>)
#
# Makes the OBJECT library <name> holding the document table of a built user-interface folder:
# the embed_documents tool turns every file of the folder into a compressed document when the
# program is built. The generated source lives in the build tree only, and is made again whenever
# a file of the folder changes, appears or goes away. Link the library into exactly one program,
# for example with tallyra_host_program(<program> <name>).
function(tallyra_document_table name folder)
  get_filename_component(folder "${folder}" ABSOLUTE)
  if(NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "tallyra_document_table: ${folder} is not a folder")
  endif()
  # CONFIGURE_DEPENDS checks the listing again at every build, so added and removed files count.
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/generated/${name}.cpp")
  # A removed file changes no input's time stamp, but it changes this listing, which is rewritten
  # only when its content differs.
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/generated/${name}.files")
  string(REPLACE ";" "\n" listing_text "${inputs}")
  file(CONFIGURE OUTPUT "${listing}" CONTENT "${listing_text}\n" @ONLY)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND embed_documents "${folder}" "${output}"
    DEPENDS embed_documents "${listing}" ${inputs}
    COMMENT "Embedding the documents of ${folder}"
    VERBATIM)
  # Document tables are object libraries: their objects always reach the program, whatever the
  # link order of the static libraries that use them.
  add_library(${name} OBJECT "${output}")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  tallyra_warnings(${name})
endfunction()
