# cmake -DTOOL=... -DARGS=a;b;c -P check_tool.cmake: runs a checking tool and fails when it
# fails or says anything at all (systemd-analyze reports bad settings but still exits 0).
execute_process(COMMAND ${TOOL} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${out}${err}" said)
# appstreamcli ends a clean check with a line of its own.
string(REGEX REPLACE "✔ Validation was successful[^\n]*" "" said "${said}")
string(STRIP "${said}" said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "${TOOL} ${ARGS} (exit ${status}):\n${out}${err}")
endif()
message(STATUS "${TOOL}: ${out}${err}")
