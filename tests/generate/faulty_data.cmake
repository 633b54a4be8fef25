# Gives the session generator the shipped data with one completed flag misspelt, and expects it to fail on that row
# and to name the mistake. Run with -DGENERATOR=... -DASSETS=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/data DESTINATION ${WORK})

file(READ ${WORK}/data/Event.xml events)
string(FIND "${events}" "<SEDone>completed" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the shipped events have no completed flag to misspell")
endif()
string(SUBSTRING "${events}" 0 ${at} before)
string(SUBSTRING "${events}" ${at} -1 after)
string(REPLACE "<SEDone>completed" "<SEDone>compelted" after "${after}")
file(WRITE ${WORK}/data/Event.xml "${before}${after}")

execute_process(COMMAND ${GENERATOR} --assets ${WORK} --into ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the generator passed data with a misspelt flag:\n${output}")
endif()
if(NOT output MATCHES "Encounter ID#[0-9]+ 'Completed' misspelled, was: compelted")
    message(FATAL_ERROR "the generator failed without naming the misspelt flag:\n${output}")
endif()
