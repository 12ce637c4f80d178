# Run by tallyra_embed_text: writes OUTPUT, a C++ source defining FUNCTION (qualified by its
# namespaces) as a std::string_view of the bytes of INPUT, in a raw string literal.
file(READ "${INPUT}" text)
set(delimiter "tallyra_text")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string delimiter )${delimiter}\"")
endif()
string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${FUNCTION}")
set(namespace "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")
file(WRITE "${OUTPUT}.tmp"
     "// Generated from ${INPUT}; do not edit.\n#include <string_view>\n\nnamespace ${namespace} {\n\n"
     "std::string_view ${name}() {\n  return R\"${delimiter}(${text})${delimiter}\";\n}\n\n}  // namespace ${namespace}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
