# cmake -DINPUT=<file> -DOUTPUT=<header> -DNAME=<identifier> -P embed_text.cmake
# Writes <header> declaring `inline constexpr char <NAME>[]` holding the text
# of <file>, so that a test program reads a source file as it was built,
# wherever the program runs from.
file(READ "${INPUT}" text)
set(delimiter "vx_embedded")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's end \")${delimiter}\"")
endif()
set(header "// Made from ${INPUT} by tests/support/embed_text.cmake.\n#pragma once\n\n")
string(APPEND header "inline constexpr char ${NAME}[] = R\"${delimiter}(${text})${delimiter}\";\n")
file(WRITE "${OUTPUT}" "${header}")
