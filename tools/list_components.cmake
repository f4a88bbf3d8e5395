# Lists the components a form's header declares (`ui::Kind* name = nullptr;`), one
# COMPONENT(name) a line, for the test that each one's object name is its member's name.
#   cmake -DHEADER=<form header> -DOUT=<list file> -P list_components.cmake
file(READ "${HEADER}" _text)
string(REGEX MATCHALL "\n[ ]+ui::[A-Za-z]+\\* [A-Za-z_][A-Za-z_0-9]* = nullptr" _decls "${_text}")
set(_out "// Made from ${HEADER} by tools/list_components.cmake.\n")
foreach(_d ${_decls})
  string(REGEX REPLACE ".*\\* ([A-Za-z_0-9]+) = nullptr" "\\1" _name "${_d}")
  string(APPEND _out "COMPONENT(${_name})\n")
endforeach()
# Rewritten only when it changes, so an unrelated edit of the header rebuilds nothing.
file(WRITE "${OUT}.new" "${_out}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
