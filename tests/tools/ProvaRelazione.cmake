# Runs `relazione` on one project file and checks its exit code and its output.
#   RELAZIONE  the tool;  FILE  the project file;  CODICE  the expected exit code
#   ATTESI     texts that must appear on standard output or error, in this order,
#              separated by "|"
#   ESCLUSI    texts that must not appear, separated by "|"
execute_process(COMMAND "${RELAZIONE}" "${FILE}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL CODICE)
  message(FATAL_ERROR "exit code ${rc}, expected ${CODICE}\n${err}")
endif()
string(REPLACE "|" ";" attesi "${ATTESI}")
string(REPLACE "|" ";" esclusi "${ESCLUSI}")
set(resto "${out}${err}")
foreach(testo IN LISTS attesi)
  string(FIND "${resto}" "${testo}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "missing, or out of order: \"${testo}\"\n--- output ---\n${out}\n--- error ---\n${err}")
  endif()
  string(LENGTH "${testo}" lung)
  math(EXPR pos "${pos} + ${lung}")
  string(SUBSTRING "${resto}" ${pos} -1 resto)
endforeach()
foreach(testo IN LISTS esclusi)
  string(FIND "${out}${err}" "${testo}" pos)
  if(NOT pos EQUAL -1)
    message(FATAL_ERROR "unexpected: \"${testo}\"\n--- output ---\n${out}")
  endif()
endforeach()
