# Resources compiled into the program: the header picture of the printed character sheet.
qt_add_resources(varnholt_gui "varnholt_resources"
  PREFIX "/"
  BASE "${CMAKE_CURRENT_LIST_DIR}/print"
  FILES "${CMAKE_CURRENT_LIST_DIR}/print/images/sheet_header.png")
