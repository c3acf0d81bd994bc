# Run after protoc on its generated files:
#   cmake -DFILES=<a.pb.h;a.pb.cc> [-DPROTOCOL=ON] -P StoreUndeclaredEnumValues.cmake
#
# The client stores an enum value it does not declare as it came, and its handlers show such a value as none. protoc's
# code for proto2 enum fields stands in the way twice:
# - Its setters assert that the value is declared, so in a build without NDEBUG the first server message with an
#   undeclared value would abort the client. Those asserts go, in every file.
# - Its parsers put an undeclared value among the message's unknown fields and leave the field at its first value.
#   With PROTOCOL (the game protocol's messages and records) the parsers keep the value in its field, as the readers
#   stored it: a recorded session then reads back as the session had it, and a replay does not take a kind the live
#   session ignored for the enum's first one. The wire bytes stay as they are. The asset and file schemas keep
#   protoc's parsers.
foreach(file IN LISTS FILES)
  file(READ ${file} content)
  string(REGEX REPLACE "\n *assert\\(::[A-Za-z0-9_:]+_IsValid\\(value\\)\\);" "" stripped "${content}")
  if(PROTOCOL)
    # A single or repeated field read one value at a time: the value goes into the field whatever it is.
    string(REGEX REPLACE "PROTOBUF_PREDICT_TRUE\\(::[A-Za-z0-9_:]+_IsValid\\(val\\)\\)" "PROTOBUF_PREDICT_TRUE(true)"
                         stripped "${stripped}")
    # A packed repeated field: the runtime's parser of open enums, which keeps every value.
    string(REGEX REPLACE
           "PackedEnumParser<[^>]+>\\(([^,]+), ptr, ctx, ::[A-Za-z0-9_:]+_IsValid, &_internal_metadata_, [0-9]+\\)"
           "PackedEnumParser(\\1, ptr, ctx)" stripped "${stripped}")
    # A form of protoc's this script does not know would drop undeclared values again without a word.
    if(stripped MATCHES "_IsValid\\(val\\)|_IsValid, &_internal_metadata_")
      message(FATAL_ERROR "${file}: a parser of an enum field still drops undeclared values")
    endif()
  endif()
  if(NOT stripped STREQUAL content)
    file(WRITE ${file} "${stripped}")
  endif()
endforeach()
