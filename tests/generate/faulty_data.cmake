# Gives the session generator the shipped data with one completed flag misspelt, and expects it to fail on that row
# and to name the mistake. Run with -DGENERATOR=... -DASSETS=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/data DESTINATION ${WORK})

set(right "<SEDone>completed")
file(READ ${WORK}/data/Event.xml events)
string(FIND "${events}" "${right}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the shipped events have no completed flag to misspell")
endif()
string(LENGTH "${right}" length)
string(SUBSTRING "${events}" 0 ${at} before)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${events}" ${at} -1 after)
file(WRITE ${WORK}/data/Event.xml "${before}<SEDone>compelted${after}")

execute_process(COMMAND ${GENERATOR} --assets ${WORK} --into ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the generator passed data with a misspelt flag:\n${output}")
endif()
if(NOT output MATCHES "Encounter ID#[0-9]+ 'Completed' misspelled, was: compelted")
    message(FATAL_ERROR "the generator failed without naming the misspelt flag:\n${output}")
endif()
