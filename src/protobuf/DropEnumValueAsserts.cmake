# Run after protoc on its generated files: cmake -DFILES=<a.pb.h;a.pb.cc> -P DropEnumValueAsserts.cmake
#
# protoc's setters of proto2 enum fields assert that the value is declared. The client stores an enum byte
# it does not know as it came, and its handlers show such a value as none, so in a build without NDEBUG
# the first server message with an undeclared value would abort the client. Only those asserts go.
foreach(file IN LISTS FILES)
  file(READ ${file} content)
  string(REGEX REPLACE "\n *assert\\(::[A-Za-z0-9_:]+_IsValid\\(value\\)\\);" "" stripped "${content}")
  if(NOT stripped STREQUAL content)
    file(WRITE ${file} "${stripped}")
  endif()
endforeach()
