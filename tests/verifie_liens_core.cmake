# A test linked against the rules library alone must not pull in Qt Gui or Widgets.
execute_process(COMMAND ldd ${FICHIER} OUTPUT_VARIABLE liens RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${FICHIER}")
endif()
if(liens MATCHES "libQt6(Gui|Widgets|PrintSupport|WebEngine)")
  message(FATAL_ERROR "the rules library links a GUI module:\n${liens}")
endif()
message(STATUS "rules library: Qt Core only")
