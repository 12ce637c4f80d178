# tallyra_embed_text(<output.cpp> <input> <qualified function>)
#
# Compiles a text file into the program: <output.cpp> defines
# `std::string_view <qualified function>()` returning the file's bytes. Used for scripts the shell
# gives the page, which are easier to read and check as files of their own.
set(TALLYRA_EMBED_TEXT_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedText.cmake")

function(tallyra_embed_text output input function)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DINPUT=${input}" "-DOUTPUT=${output}" "-DFUNCTION=${function}"
            -P "${TALLYRA_EMBED_TEXT_SCRIPT}"
    DEPENDS "${input}" "${TALLYRA_EMBED_TEXT_SCRIPT}"
    COMMENT "Embedding ${input}"
    VERBATIM)
endfunction()
