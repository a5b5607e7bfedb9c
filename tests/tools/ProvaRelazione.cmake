# Runs `relazione` on one project file and checks its exit code and its output.
#   RELAZIONE  the tool;  FILE  the project file;  CODICE  the expected exit code
#   ATTESI     texts that must appear on standard output or error, separated by "|"
#   ESCLUSI    texts that must not appear, separated by "|"
execute_process(COMMAND "${RELAZIONE}" "${FILE}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL CODICE)
  message(FATAL_ERROR "exit code ${rc}, expected ${CODICE}\n${err}")
endif()
string(REPLACE "|" ";" attesi "${ATTESI}")
string(REPLACE "|" ";" esclusi "${ESCLUSI}")
foreach(testo IN LISTS attesi)
  string(FIND "${out}${err}" "${testo}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "missing: \"${testo}\"\n--- output ---\n${out}\n--- error ---\n${err}")
  endif()
endforeach()
foreach(testo IN LISTS esclusi)
  string(FIND "${out}${err}" "${testo}" pos)
  if(NOT pos EQUAL -1)
    message(FATAL_ERROR "unexpected: \"${testo}\"\n--- output ---\n${out}")
  endif()
endforeach()
